/*
 * Writes three ambient colours into the shared current lighting when enabled, and resets that
 * lighting when disabled.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Lighting.h"

namespace Stonefray {

/// An arena's light, for as long as the arena is there.
class GlobalLightingSettings : public Component {
public:
    void OnEnable() override { ApplySettings(); }
    // This goes back to the default light, not to whatever was current before the arena was
    // enabled.
    void OnDisable() override { Lighting::Current() = {}; }

    void ApplySettings() const {
        Lighting::Current() = {
            .sky = m_AmbientSkyColour, .equator = m_AmbientEquatorColour, .ground = m_AmbientGroundColour};
    }

private:
    // A colour that is not set for the arena stays that of a default Lighting.
    Color m_AmbientSkyColour = Lighting().sky;
    Color m_AmbientEquatorColour = Lighting().equator;
    Color m_AmbientGroundColour = Lighting().ground;

    DESCRIBE(GlobalLightingSettings, Component, m_AmbientSkyColour, m_AmbientEquatorColour, m_AmbientGroundColour);
};

} // namespace Stonefray
