#pragma once

// The friends tab: one list of the challenges received, the friend requests that wait for an answer and the friends,
// online first. The list is rebuilt whole, at most once a frame, whenever the friends or the challenges change.

#include "backend/wrappers/FriendDetails.h"
#include "engine/core/Component.h"
#include "social/friends/ChallengeManager.h"

namespace Stonefray {

class Image;
class Label;
class MenuScreen;
class Sprite;

class FriendsListEntryItem : public Component {
public:
    const std::string& PlayerId() const { return m_Friend.m_PlayerId; }
    virtual void Init(const BackendWrapper::FriendDetails& details);
    virtual void RefreshUI();

protected:
    Ref<Label> m_FriendName;
    BackendWrapper::FriendDetails m_Friend;

    DESCRIBE(FriendsListEntryItem, Component, m_FriendName);
};

class FriendsListEntryItem_Accepted : public FriendsListEntryItem {
public:
    void RefreshUI() override;
    void UI_Battle();

private:
    Ref<Image> m_OnlineStateImage;
    Ref<Sprite> StatusSprite_Available, StatusSprite_Busy, StatusSprite_Offline;

    DESCRIBE(FriendsListEntryItem_Accepted, FriendsListEntryItem, m_OnlineStateImage, StatusSprite_Available,
             StatusSprite_Busy, StatusSprite_Offline, UI_Battle);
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
    void UI_AcceptChallenge();
    void UI_DeclineChallenge();

private:
    Ref<Label> m_UserNameText;
    ChallengePtr m_Challenge;
    bool m_IsActioned = false;

    DESCRIBE(PendingChallengeEntryItem, Component, m_UserNameText, UI_AcceptChallenge, UI_DeclineChallenge);
};

class FriendListController : public Component {
public:
    void Start() override;
    void Update() override;
    void Rebuild();

private:
    void MarkDirty() { m_ListDirty = true; }
    void AddSeparator(std::string_view term);

    Ref<FriendsListEntryItem_Accepted> m_FriendListItemTemplate;
    Ref<FriendsListEntryItem_Pending> m_PendingFriendItemTemplate;
    Ref<PendingChallengeEntryItem> m_PendingChallengeItemTemplate;
    Ref<GameObject> m_FriendsListInfoTemplate;
    Ref<GameObject> m_ChallengeListInfoTemplate;
    /// Its first label shows the section's title.
    Ref<GameObject> m_SeperatorTemplate;
    Ref<GameObject> m_SocialItemListRoot;
    bool m_ListDirty = false;

    DESCRIBE(FriendListController, Component, m_FriendListItemTemplate, m_PendingFriendItemTemplate,
             m_PendingChallengeItemTemplate, m_FriendsListInfoTemplate, m_ChallengeListInfoTemplate,
             m_SeperatorTemplate, m_SocialItemListRoot);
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

private:
    void OnChallengeStateChanged(const ChallengePtr& challenge, Challenge::State state);

    Ref<MenuScreen> m_WaitingForOpponentPopup;
    Ref<MenuScreen> m_ChallengeDeclinedPopup;
    /// The challenge that this screen waits on: the one it issued, or the one it accepted.
    ChallengePtr m_CurrentChallenge;
    /// The waiting popup is due to close; a popup that is still animating ignores the first request.
    bool m_CloseWaitingPopup = false;

    DESCRIBE(FriendScreenController, Component, m_WaitingForOpponentPopup, m_ChallengeDeclinedPopup);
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
