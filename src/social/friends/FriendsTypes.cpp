/*
 * Registers the component types of the friends and challenge screens and ties the start of two
 * listeners to the message wiring. RegisterFriendsTypes subscribes ListenToFriends to
 * GameSparksManager::OnMessagesWired, and ListenToFriends then brings up the friends list and the
 * challenge manager.
 */
#include "backend/core/GameSparksManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/HubTypes.h"
#include "social/friends/ChallengeManager.h"
#include "social/friends/FriendScreen.h"
#include "social/friends/FriendsList.h"
#include "social/friends/InviteFriendURLButton.h"
#include "social/friends/JoiningChallengePopup.h"
#include "social/friends/ViewProfileButton.h"
#include "social/guild/SocialScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ItemComponent.h"

namespace Stonefray {

namespace {

// Both hear their messages only from their creation on, and a friend or a challenge may write at any time.
void ListenToFriends() {
    // The returned references are dropped on purpose: the calls matter because the first one
    // constructs the object, and the constructor subscribes.
    FriendsList::Instance();
    ChallengeManager::Instance();
}

} // namespace

void RegisterFriendsTypes() {
    RegisterTypes<JoiningChallengePopup, FriendsListEntryItem, FriendsListEntryItem_Accepted,
                  FriendsListEntryItem_Pending, PendingChallengeEntryItem, FriendListController, FriendScreenController,
                  FriendChallengePopupController, RemoveFriendConfirmPopup, FriendInviteArea, NotificationIconSocial,
                  InviteFriendURLButton, ViewProfileButton>();
    // This only subscribes; neither object is created here.
    Engine::HookEveryThread([] { GameSparksManager::OnMessagesWired.Add(&ListenToFriends); });
}

} // namespace Stonefray
