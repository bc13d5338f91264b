#include "social/friends/FriendScreen.h"

#include "backend/wrappers/Friends.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/Translation.h"
#include "services/analytics/events/SocialEvents.h"
#include "social/friends/FriendsList.h"
#include "social/friends/JoiningChallengePopup.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {

using BackendWrapper::FriendDetails;
namespace Events = Analytics::Events;

namespace {

void ShowJoiningPopup(const ChallengePtr& challenge) {
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<JoiningChallengePopup>())
        popup->ShowPopup(challenge);
}

int StatusRank(FriendDetails::Status status) {
    switch (status) {
    case FriendDetails::Status::Available: return 0;
    case FriendDetails::Status::Busy: return 1;
    default: return 2;
    }
}

/// Online first, then busy, then offline; by name within each.
bool SortAcceptedFriends(const FriendDetails& a, const FriendDetails& b) {
    return std::pair(StatusRank(a.m_Status), std::string_view(a.m_DisplayName)) <
           std::pair(StatusRank(b.m_Status), std::string_view(b.m_DisplayName));
}

bool SortByName(const FriendDetails& a, const FriendDetails& b) {
    return a.m_DisplayName < b.m_DisplayName;
}

} // namespace

void FriendsListEntryItem::Init(const FriendDetails& details) {
    m_Friend = details;
    RefreshUI();
}

// Other players choose their names, so they are shown as they are.
void FriendsListEntryItem::RefreshUI() {
    if (m_FriendName)
        m_FriendName->SetText(m_Friend.m_DisplayName);
}

void FriendsListEntryItem_Accepted::RefreshUI() {
    FriendsListEntryItem::RefreshUI();
    const Ref<Sprite>& sprite = m_Friend.m_Status == FriendDetails::Status::Available ? StatusSprite_Available
                                : m_Friend.m_Status == FriendDetails::Status::Busy    ? StatusSprite_Busy
                                                                                      : StatusSprite_Offline;
    if (m_OnlineStateImage)
        m_OnlineStateImage->SetSprite(sprite.Get());
}

void FriendsListEntryItem_Accepted::UI_Battle() {
    if (auto* screen = GetComponentInParent<FriendScreenController>())
        screen->ChallengeFriend(PlayerId());
}

void FriendsListEntryItem_Pending::UI_Accept() {
    BackendWrapper::Friends::AcceptFriendRequest(PlayerId(), nullptr);
    Events::friend_accept().Submit(Events::friend_accept::source_location::social_screen);
}

void FriendsListEntryItem_Pending::UI_Reject() {
    BackendWrapper::Friends::RejectFriendRequest(PlayerId(), nullptr);
    Events::friend_reject().Submit(Events::friend_reject::source_location::social_screen);
}

void PendingChallengeEntryItem::Init(const ChallengePtr& challenge) {
    m_Challenge = challenge;
    m_IsActioned = false;
    if (m_UserNameText)
        m_UserNameText->SetText(challenge->IssuedByDisplayName);
}

void PendingChallengeEntryItem::UI_AcceptChallenge() {
    if (m_IsActioned || !m_Challenge || m_Challenge->ChallengeState != Challenge::State::Pending)
        return;
    m_IsActioned = true;
    ShowJoiningPopup(m_Challenge);
    ChallengeManager::Instance().AcceptChallenge(m_Challenge);
}

void PendingChallengeEntryItem::UI_DeclineChallenge() {
    if (m_IsActioned || !m_Challenge)
        return;
    m_IsActioned = true;
    ChallengeManager::Instance().DeclineChallenge(m_Challenge);
}

void FriendListController::Start() {
    FriendsList::Instance().OnFriendStatusChanged.Add(this, [this](const FriendDetails&) { MarkDirty(); });
    FriendsList::Instance().OnFriendsListChanged.Add(this, &FriendListController::MarkDirty);
    ChallengeManager::Instance().OnChallengeListChanged.Add(this, &FriendListController::MarkDirty);
    Rebuild();
}

void FriendListController::Update() {
    if (m_ListDirty)
        Rebuild();
}

void FriendListController::AddSeparator(std::string_view term) {
    GameObject* separator = Instantiate(m_SeperatorTemplate.Get(), m_SocialItemListRoot.Get());
    if (auto* title = separator ? separator->GetComponentInChildren<Label>() : nullptr)
        title->SetText(term.empty() ? std::string() : GetTranslationIfAvailable(term));
}

void FriendListController::Rebuild() {
    m_ListDirty = false;
    if (!m_SocialItemListRoot)
        return;
    for (const auto& child : m_SocialItemListRoot->Children())
        Destroy(child.get());

    const ChallengeManager& challenges = ChallengeManager::Instance();
    AddSeparator("TITLE_CHALLENGES");
    if (challenges.PendingChallengeCount() == 0)
        Instantiate(m_ChallengeListInfoTemplate.Get(), m_SocialItemListRoot.Get());
    for (const auto& [id, challenge] : challenges.GetIncomingChallenges())
        if (auto* row = Instantiate(m_PendingChallengeItemTemplate, m_SocialItemListRoot.Get()))
            row->Init(challenge);

    std::vector<FriendDetails> friends, requests;
    for (const auto& [id, details] : FriendsList::Instance().Friends)
        if (details.m_requestStatus == FriendDetails::RequestStatus::Accepted)
            friends.push_back(details);
        else if (details.m_requestStatus == FriendDetails::RequestStatus::Pending)
            requests.push_back(details);
    std::ranges::stable_sort(friends, SortAcceptedFriends);
    std::ranges::stable_sort(requests, SortByName);

    if (!requests.empty()) {
        AddSeparator("TITLE_PENDING_FRIENDS");
        for (const FriendDetails& request : requests)
            if (auto* row = Instantiate(m_PendingFriendItemTemplate, m_SocialItemListRoot.Get()))
                row->Init(request);
    }
    AddSeparator("TITLE_FRIENDS");
    if (friends.empty())
        Instantiate(m_FriendsListInfoTemplate.Get(), m_SocialItemListRoot.Get());
    for (const FriendDetails& details : friends)
        if (auto* row = Instantiate(m_FriendListItemTemplate, m_SocialItemListRoot.Get()))
            row->Init(details);
    AddSeparator("");
}

void FriendScreenController::Awake() {
    if (m_WaitingForOpponentPopup)
        m_WaitingForOpponentPopup->Owner().SetActive(false);
    ChallengeManager::Instance().OnChallengeStateChanged.Add(this, &FriendScreenController::OnChallengeStateChanged);
}

void FriendScreenController::OnEnable() {
    FriendsList::Instance().Refresh();
}

void FriendScreenController::Update() {
    if (!m_CloseWaitingPopup)
        return;
    MenuScreen* popup = m_WaitingForOpponentPopup.Get();
    if (popup && popup->IsShowing() && !popup->IsLeaving())
        popup->UI_Close();
    m_CloseWaitingPopup = popup && popup->IsShowing() && !popup->IsLeaving();
}

void FriendScreenController::ChallengeFriend(const std::string& playerId) {
    if (m_WaitingForOpponentPopup && m_WaitingForOpponentPopup->IsShowing())
        return;
    ChallengeManager& manager = ChallengeManager::Instance();
    if (ChallengePtr incoming = manager.GetIncomingChallengeFromPlayer(playerId);
        incoming && incoming->ChallengeState == Challenge::State::Pending) {
        ShowJoiningPopup(incoming);
        m_CurrentChallenge = incoming;
        manager.AcceptChallenge(incoming);
        return;
    }
    m_CloseWaitingPopup = false;
    if (m_WaitingForOpponentPopup)
        m_WaitingForOpponentPopup->UI_Show();
    // Held from the start, so that a failed create and a cancel before its reply both reach it.
    m_CurrentChallenge = manager.CreateChallenge(ChallengeManager::ChallengeCode_FriendMatch, playerId, "friendly");
}

void FriendScreenController::CancelChallenge() {
    if (m_CurrentChallenge)
        ChallengeManager::Instance().WithdrawChallengeRequest(std::exchange(m_CurrentChallenge, nullptr));
}

void FriendScreenController::OnChallengeStateChanged(const ChallengePtr& challenge, Challenge::State state) {
    if (!challenge || challenge != m_CurrentChallenge || !challenge->IsOver())
        return;
    m_CurrentChallenge = nullptr;
    m_CloseWaitingPopup = true;
    if (state == Challenge::State::Invalid) {
        if (MainFrameController* frame = MainFrameController::Instance())
            frame->ShowErrorPopup("Failed to join Friend Match.");
    } else if (state == Challenge::State::Declined && m_ChallengeDeclinedPopup) {
        m_ChallengeDeclinedPopup->UI_Show();
    }
}

void FriendChallengePopupController::UI_Cancel() {
    if (m_Screen)
        m_Screen->CancelChallenge();
    if (m_Popup)
        m_Popup->UI_Close();
}

} // namespace Stonefray
