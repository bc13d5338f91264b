#include "frontend/HubTypes.h"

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
    RegisterFriendsTypes();
}

} // namespace Stonefray
