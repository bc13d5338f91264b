/*
 * SimStart keeps a handle for each cue it starts, so that StopSounds can end them later.
 */
#include "battle/sim/look/SimSound.h"

#include "battle/sim/GameManager.h"

namespace Stonefray {

void SimSound::SimStart(const SimulationTick& tick) {
    if (GameManager* manager = GameManager::Instance())
        manager->OnGameStateChanged.Add(this, [this](GameManager::GameState state) {
            if (state > GameManager::GameState::GAME)
                StopSounds();
        });
    for (Cue* cue : Sounds)
        m_playbackContexts.push_back(PlayCue(cue, Owner().Position()));
}

void SimSound::StopSounds() {
    // The list is emptied first, so a second call, as from both destroy hooks, finds nothing to
    // stop.
    for (CueHandle& context : std::exchange(m_playbackContexts, {}))
        StopCue(context);
}

} // namespace Stonefray
