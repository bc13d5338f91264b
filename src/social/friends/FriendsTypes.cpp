#include "engine/core/Types.h"
#include "frontend/HubTypes.h"
#include "social/friends/JoiningChallengePopup.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

void RegisterFriendsTypes() {
    RegisterTypes<JoiningChallengePopup>();
}

} // namespace Stonefray
