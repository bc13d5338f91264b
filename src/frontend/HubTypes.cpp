/*
 * Registers the types of the whole hub, one feature at a time. A new feature's function must be
 * called here too; the mining one is declared in its own header.
 */
#include "frontend/HubTypes.h"

#include "mining/MiningTypes.h"

namespace Stonefray {

void RegisterHubTypes() {
    RegisterCardTypes();
    RegisterCardInfoTypes();
    RegisterProfileTypes();
    RegisterChestTypes();
    RegisterShopTypes();
    RegisterHubScreenTypes();
    RegisterResultsTypes();
    RegisterQuestTypes();
    RegisterSeasonTypes();
    RegisterForgeTypes();
    RegisterBoardsAndNewsTypes();
    RegisterGuildChatTypes();
    RegisterGuildTypes();
    RegisterMiningTypes();
    RegisterFriendsTypes();
}

} // namespace Stonefray
