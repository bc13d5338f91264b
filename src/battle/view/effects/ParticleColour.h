#pragma once

#include "battle/sim/look/Look.h"

namespace Stonefray {

/// Colours an effect for one side, except for its systems that are tagged "ps_colourExclude".
class ParticleColour : public Look {
public:
    void OnLook(const LookEvent& event) override {
        if (event.kind == LookEvent::Kind::Side)
            SetPlayerOne(event.value != 0);
    }
    /// Whether the effect is the local player's.
    bool PlayerOne() const { return m_playerOne; }
    void SetPlayerOne(bool playerOne);

private:
    Color PlayerOneColour, PlayerTwoColour;

    bool m_playerOne = false;

    DESCRIBE(ParticleColour, Look, PlayerOneColour, PlayerTwoColour);
};

} // namespace Stonefray
