/*
 * Registers the computer player and its card scripts with the engine's type system in one call; a
 * new script joins them through this list.
 */
#include "battle/ai/AITypes.h"

#include "battle/ai/CardScripts.h"
#include "battle/ai/PlayerAI.h"
#include "engine/core/Types.h"

namespace Stonefray {

void RegisterAITypes() {
    RegisterTypes<PlayerAI, AI_Angel, AI_BazookaTroopa, AI_Wizard, AI_Boulder, AI_ColdSnap, AI_Devil, AI_Ninja,
                  AI_Fireball, AI_FromTheGrave, AI_Koala, AI_NoCastArea, AI_RowLaser, AI_SpikedRoller,
                  AI_UpgradeBlock>();
}

} // namespace Stonefray
