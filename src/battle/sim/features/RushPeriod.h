#pragma once

#include "battle/sim/features/IGameFeature.h"

namespace Stonefray {

class Cue;

/// Speeds up mana and formations near the end, for the rest of the match.
class RushPeriod : public IGameFeature {
public:
    void Init(Simulation& sim) override;
    void SimUpdate(const SimulationTick& tick) override;

    bool IsActive() const { return m_isActive; }

private:
    /// Shown from the start of the rush.
    std::vector<Ref<GameObject>> ActivateSceneObjects;
    Ref<Cue> BeginSound;

    Fixed64 m_rushLength;
    Fixed64 m_rechargeMultiplier;
    bool m_isActive = false;

    DESCRIBE(RushPeriod, IGameFeature, ActivateSceneObjects, BeginSound);
};

} // namespace Stonefray
