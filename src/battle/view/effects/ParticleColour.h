#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Colours an effect for one side, except for its systems that are tagged "ps_colourExclude".
class ParticleColour : public Component {
public:
    /// Whether the effect is the local player's.
    bool PlayerOne() const { return m_playerOne; }
    void SetPlayerOne(bool playerOne);

private:
    Color PlayerOneColour, PlayerTwoColour;

    bool m_playerOne = false;

    DESCRIBE(ParticleColour, Component, PlayerOneColour, PlayerTwoColour);
};

} // namespace Stonefray
