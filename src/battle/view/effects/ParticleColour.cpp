/*
 * Remembers which side it was given, and sets that side's start colour on the systems it finds,
 * passing over those with the excluding tag.
 */
#include "battle/view/effects/ParticleColour.h"

#include "engine/render/effects/ParticleSystem.h"

namespace Stonefray {

void ParticleColour::SetPlayerOne(bool playerOne) {
    m_playerOne = playerOne;
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>())
        if (system->Owner().Tag() != "ps_colourExclude")
            system->m_StartColor = playerOne ? PlayerOneColour : PlayerTwoColour;
}

} // namespace Stonefray
