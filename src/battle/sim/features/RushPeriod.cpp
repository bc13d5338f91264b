/*
 * Checks the remaining time after each simulated frame and switches the rush on once; m_isActive
 * then keeps the multipliers from being written again.
 */
#include "battle/sim/features/RushPeriod.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/look/Cue.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {

void RushPeriod::Init(Simulation& sim) {
    Stonefray::ActivateSceneObjects(ActivateSceneObjects, false);
    m_rushLength = GameManager::GameMode().Game().rush_length;
    m_rechargeMultiplier = GameManager::GameMode().Game().rush_mana_multiplier;
}

void RushPeriod::SimUpdate(const SimulationTick& tick) {
    GameManager& game = *tick.m_GameManager;
    // With a rush length of 60, exactly 60 left does nothing yet.
    if (m_isActive || game.GameTimeRemaining() >= m_rushLength)
        return;
    m_isActive = true;
    game.ManaRechargeMultiplier = game.BrickRechargeMultiplier = m_rechargeMultiplier;
    Stonefray::ActivateSceneObjects(ActivateSceneObjects, true);
    // Catching up skips only the sound, since the multipliers affect the simulation.
    if (!tick.m_IsCatchingUp)
        PlayCue(BeginSound);
}

} // namespace Stonefray
