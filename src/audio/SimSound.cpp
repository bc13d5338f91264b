/*
 * Starts each listed cue at its object's position when the simulation starts, and stops them all
 * once the game state passes GAME.
 */
#include "audio/SimSound.h"

#include "battle/sim/GameManager.h"

namespace Stonefray {

void SimSound::SimStart(const SimulationTick& tick) {
    if (GameManager* manager = GameManager::Instance())
        manager->OnGameStateChanged.Add(this, [this](GameManager::GameState state) {
            if (state > GameManager::GameState::GAME)
                StopSounds();
        });
    for (SoundCue* cue : Sounds)
        m_playbackContexts.push_back(PlaySound(cue, Owner().Position()));
}

void SimSound::StopSounds() {
    // The list is emptied before the first stop, so a later state change finds nothing left.
    for (const SoundHandle& context : std::exchange(m_playbackContexts, {}))
        if (context)
            context->StopPlayback();
}

} // namespace Stonefray
