#pragma once

// Small looks that show how a simulated effect ends: it shrinks away, it wears thin, it stops giving off particles, or
// it is tinted for the side that made it. Each answers one kind of LookEvent from the effect above it.

#include "battle/sim/look/Look.h"

namespace Stonefray {

class ParticleSystem;

/// Shrinks its object away as the effect above it ends.
class ShrinkAway : public Look {
public:
    void OnLook(const LookEvent& event) override;

private:
    std::optional<Vector3> m_OriginalScale;

    DESCRIBE(ShrinkAway, Look);
};

/// Takes the scale that the effect above it shows at, against the size that its object was made at.
class FollowSize : public Look {
public:
    void OnLook(const LookEvent& event) override;

private:
    std::optional<Vector3> m_OriginalScale;

    DESCRIBE(FollowSize, Look);
};

/// Stops the particles at or below it once the effect above it fades.
class StopEmitting : public Look {
public:
    /// They are found as it is made, so that a frame in which an effect fades allocates nothing.
    void Awake() override;
    void OnLook(const LookEvent& event) override;

private:
    std::vector<Ref<ParticleSystem>> m_Particles;

    DESCRIBE(StopEmitting, Look);
};

/// Tints the models at or below it for the side that they belong to, as fog that its caster sees through.
class SideColour : public Look {
public:
    void OnLook(const LookEvent& event) override;

private:
    Color LocalColour, OpponentColour;

    DESCRIBE(SideColour, Look, LocalColour, OpponentColour);
};

} // namespace Stonefray
