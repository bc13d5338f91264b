/*
 * Watches the GameClock after every frame and, once it has run out, either ends the game or starts
 * one overtime. In overtime, a hit on a wall or the clock running out again ends it.
 */
#include "battle/sim/features/SuddenDeath.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/features/GameClock.h"
#include "battle/sim/look/Cue.h"
#include "data/GlobalConfig.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {

void SuddenDeath::Init(Simulation& sim) {
    m_enabled = GameManager::GameMode().Game().enable_overtime;
    m_gameClock = GameManager::Instance()->GetFeature<GameClock>();
    Stonefray::ActivateSceneObjects(ActivateSceneObjects, false);
    GameManager::OnPlayerTakeDamage.Add(this, [this](Player&, Player&, int) {
        if (m_inOvertime)
            GameManager::Instance()->EndGame();
    });
}

void SuddenDeath::SimUpdate(const SimulationTick& tick) {
    GameManager& game = *tick.m_GameManager;
    if (!game.IsGamePlaying() || !m_gameClock || m_gameClock->GameTimeRemaining() > 0)
        return;
    // These exemptions hold only before overtime, which still ends when its own time is up.
    if (!m_inOvertime && (GlobalConfig::Debug::DisableEndGame() || !m_gameClock->EnableTimeLimit))
        return;
    // A lead of -1 is taken as a tie. A second tie, after overtime, ends the game.
    if (!m_inOvertime && m_enabled && game.GetPlayerInLead() == -1)
        BeginOvertime(tick);
    else
        game.EndGame();
}

void SuddenDeath::BeginOvertime(const SimulationTick& tick) {
    m_inOvertime = true;
    // Without fresh time on the clock, the next frame would find it at zero and end the game.
    m_gameClock->SetGameTimeRemaining(GameManager::GameMode().Game().sudden_death_time_limit);
    Stonefray::ActivateSceneObjects(ActivateSceneObjects, true);
    if (!tick.m_IsCatchingUp)
        PlayCue(BeginSound);
}

} // namespace Stonefray
