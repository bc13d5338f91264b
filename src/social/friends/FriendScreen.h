#pragma once

// The friends screen: one list of the invite banner, the challenges received, the friend requests that wait for an
// answer, the friends, online first, and the other members of the player's guild. The list is rebuilt whole, at most
// once a frame, whenever the friends, the challenges or the player's guild change.

#include "backend/wrappers/FriendDetails.h"
#include "engine/core/Component.h"
#include "frontend/profile/NotificationIcons.h"
#include "social/friends/ChallengeManager.h"

#include <map>

namespace Stonefray {

class AvatarImage;
class BasicButton;
class Image;
class Label;
class MenuScreen;
class SocialListSeperatorItem;
class Sprite;
class StonefrayUser;

class FriendsListEntryItem : public Component {
public:
    const std::string& PlayerId() const { return m_Friend.m_PlayerId; }
    virtual void Init(const BackendWrapper::FriendDetails& details);
    virtual void RefreshUI();

protected:
    Ref<Label> m_FriendName;
    Ref<AvatarImage> m_Avatar;
    BackendWrapper::FriendDetails m_Friend;

    DESCRIBE(FriendsListEntryItem, Component, m_FriendName, m_Avatar);
};

class FriendsListEntryItem_Accepted : public FriendsListEntryItem {
public:
    void RefreshUI() override;
    void UI_Battle();
    /// Every friend row may challenge; a guildmate who is no friend has no button for it.
    bool CanBattle() const { return true; }
    void UI_ShowProfile();
    /// Asks first, on the friends screen's confirmation popup.
    void UI_Remove();

private:
    Ref<Image> m_OnlineStateImage;
    Ref<Sprite> StatusSprite_Available, StatusSprite_Busy, StatusSprite_Offline;
    /// The three sprites by status, gathered at the first refresh.
    std::map<BackendWrapper::FriendDetails::Status, Sprite*> m_statusSprites;
    /// The challenge and remove buttons. A guildmate who is no friend can be neither challenged nor removed, so they
    /// show only on the rows of friends.
    std::vector<Ref<GameObject>> m_FriendOnlyObjects;
    int m_VersionHash = 0;

    DESCRIBE(FriendsListEntryItem_Accepted, FriendsListEntryItem, m_OnlineStateImage, StatusSprite_Available,
             StatusSprite_Busy, StatusSprite_Offline, m_FriendOnlyObjects, UI_Battle, UI_ShowProfile, UI_Remove);
};

class FriendsListEntryItem_Pending : public FriendsListEntryItem {
public:
    void UI_Accept();
    void UI_Reject();

    DESCRIBE(FriendsListEntryItem_Pending, FriendsListEntryItem, UI_Accept, UI_Reject);
};

class PendingChallengeEntryItem : public Component {
public:
    void Init(const ChallengePtr& challenge);
    const std::string& ChallengeId() const { return m_ChallengeId; }
    void UI_AcceptChallenge();
    void UI_DeclineChallenge();

private:
    Ref<Label> m_UserNameText;
    Ref<AvatarImage> m_Avatar;
    ChallengePtr m_Challenge;
    std::string m_ChallengeId;
    bool m_IsActioned = false;

    DESCRIBE(PendingChallengeEntryItem, Component, m_UserNameText, m_Avatar, UI_AcceptChallenge, UI_DeclineChallenge);
};

/// Asks whether a friend should really go.
class RemoveFriendConfirmPopup : public Component {
public:
    using OnResult = std::function<void(bool)>;

    void Show(OnResult onResult);
    /// Names the friend in the question.
    void SetName(const std::string& name);
    bool IsActive() const;
    void UI_Yes() { Answer(true); }
    void UI_No() { Answer(false); }

private:
    void Answer(bool yes);

    Ref<MenuScreen> m_Popup;
    /// Says whom the question is about.
    Ref<Label> m_NameText;
    OnResult m_OnResult;

    DESCRIBE(RemoveFriendConfirmPopup, Component, m_Popup, m_NameText, UI_Yes, UI_No);
};

/// The banner of the rewarded invites: a line of text and a marker lit for each invite that has paid off.
class FriendInviteArea : public Component {
public:
    static constexpr int MaxMarkers = 5;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(const StonefrayUser& user);

    Ref<Label> InviteText;
    std::vector<Ref<GameObject>> RewardsClaimed;

    DESCRIBE(FriendInviteArea, Component, InviteText, RewardsClaimed);
};

class FriendListController : public Component {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Rebuild();
    void ClearList();
    /// The first row of that player's, or none.
    FriendsListEntryItem* GetFriendItem(std::string_view withPlayerId) const;
    /// The first row of that challenge, or none.
    PendingChallengeEntryItem* GetChallengeItem(std::string_view withChallengeId) const;

    /// Negative when the first comes first: online, then busy, then offline.
    static int SortStatus(BackendWrapper::FriendDetails::Status a, BackendWrapper::FriendDetails::Status b);
    static int SortByName(const BackendWrapper::FriendDetails& a, const BackendWrapper::FriendDetails& b);
    /// By status, and by name within one.
    static int SortAcceptedFriends(const BackendWrapper::FriendDetails& a, const BackendWrapper::FriendDetails& b);

private:
    void MarkDirty() { m_ListDirty = true; }
    void AddSeparator(const std::string& term);
    void AddGuildmates();

    Ref<FriendsListEntryItem_Accepted> m_FriendListItemTemplate;
    Ref<FriendsListEntryItem_Pending> m_PendingFriendItemTemplate;
    Ref<PendingChallengeEntryItem> m_PendingChallengeItemTemplate;
    Ref<GameObject> m_FriendsListInfoTemplate;
    Ref<GameObject> m_ChallengeListInfoTemplate;
    /// Optional rows at the top.
    Ref<GameObject> m_AddFriendButtonTemplate, m_SocialInviteFriendRewardTemplate;
    Ref<SocialListSeperatorItem> m_SeperatorTemplate;
    Ref<GameObject> m_SocialItemListRoot;
    bool m_ListDirty = false;

    DESCRIBE(FriendListController, Component, m_FriendListItemTemplate, m_PendingFriendItemTemplate,
             m_PendingChallengeItemTemplate, m_FriendsListInfoTemplate, m_ChallengeListInfoTemplate,
             m_AddFriendButtonTemplate, m_SocialInviteFriendRewardTemplate, m_SeperatorTemplate, m_SocialItemListRoot);
};

/// Decides between answering a friend's challenge and issuing one, and closes the waiting popup once the challenge
/// is over, whichever way.
class FriendScreenController : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void ChallengeFriend(const std::string& playerId);
    void CancelChallenge();
    RemoveFriendConfirmPopup* RemoveFriendPopup() const { return m_ConfirmPopup.Get(); }

private:
    void OnChallengeStateChanged(const ChallengePtr& challenge, Challenge::State state);

    Ref<MenuScreen> m_WaitingForOpponentPopup;
    Ref<MenuScreen> m_ChallengeDeclinedPopup;
    Ref<RemoveFriendConfirmPopup> m_ConfirmPopup;
    /// Shares the player's invite link; enabled again each time the screen is.
    Ref<BasicButton> m_InviteFriendButton;
    /// The challenge that this screen waits on: the one it issued, or the one it accepted.
    ChallengePtr m_CurrentChallenge;
    /// The waiting popup is due to close; a popup that is still animating ignores the first request.
    bool m_CloseWaitingPopup = false;

    DESCRIBE(FriendScreenController, Component, m_WaitingForOpponentPopup, m_ChallengeDeclinedPopup, m_ConfirmPopup,
             m_InviteFriendButton);
};

/// On the social button of the hub: 1 for unread guild chat, and one for each challenge received.
class NotificationIconSocial : public NotificationIcon {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Recount();

    DESCRIBE(NotificationIconSocial, NotificationIcon);
};

/// On the waiting popup.
class FriendChallengePopupController : public Component {
public:
    void UI_Cancel();

private:
    Ref<MenuScreen> m_Popup;
    Ref<FriendScreenController> m_Screen;

    DESCRIBE(FriendChallengePopupController, Component, m_Popup, m_Screen, UI_Cancel);
};

} // namespace Stonefray
