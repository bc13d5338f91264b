#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/HubTypes.h"
#include "frontend/profile/ItemComponent.h"
#include "social/friends/FriendScreen.h"
#include "social/friends/InviteFriendURLButton.h"
#include "social/friends/JoiningChallengePopup.h"
#include "social/friends/ViewProfileButton.h"
#include "social/guild/SocialScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {

void RegisterFriendsTypes() {
    RegisterTypes<JoiningChallengePopup, FriendsListEntryItem, FriendsListEntryItem_Accepted,
                  FriendsListEntryItem_Pending, PendingChallengeEntryItem, FriendListController, FriendScreenController,
                  FriendChallengePopupController, RemoveFriendConfirmPopup, FriendInviteArea, NotificationIconSocial,
                  InviteFriendURLButton, ViewProfileButton>();
}

} // namespace Stonefray
