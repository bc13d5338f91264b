/*
 * Adds up the fixed time of the ticks once play has first been reached, and keeps counting in
 * whatever state follows.
 */
#include "battle/sim/features/GameClock.h"

#include "battle/sim/GameManager.h"

namespace Stonefray {

void GameClock::Init(Simulation& sim) {
    using enum GameManager::GameState;
    m_gameLength = GameManager::GameMode().Game().game_time;
    GameManager::Instance()->OnGameStateChanged.Add(
        this, [this](GameManager::GameState state) { m_hasStarted |= state >= GAME && state <= GAME_OVER; });
}

void GameClock::SimUpdate(const SimulationTick& tick) {
    if (m_hasStarted)
        m_gameTime += tick.m_FixedDeltaTime;
}

void GameClock::Disable() {
    EnableTimeLimit = false;
    // Moves the clock to the full length; later ticks leave the remaining time at 0.
    SetGameTimeRemaining(0);
}

} // namespace Stonefray
