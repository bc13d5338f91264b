#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/HubTypes.h"
#include "social/friends/FriendScreen.h"
#include "social/friends/JoiningChallengePopup.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

void RegisterFriendsTypes() {
    RegisterTypes<JoiningChallengePopup, FriendsListEntryItem, FriendsListEntryItem_Accepted,
                  FriendsListEntryItem_Pending, PendingChallengeEntryItem, FriendListController, FriendScreenController,
                  FriendChallengePopupController>();
}

} // namespace Stonefray
