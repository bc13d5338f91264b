#include "social/friends/FriendScreen.h"

#include "backend/wrappers/Friends.h"
#include "data/profile/StonefrayUser.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/Translation.h"
#include "services/analytics/events/SocialEvents.h"
#include "social/boards/PlayerStatsPopup.h"
#include "social/friends/FriendsList.h"
#include "social/friends/JoiningChallengePopup.h"
#include "social/guild/SocialScreen.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ItemComponent.h"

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

int Sign(int value) {
    return (value > 0) - (value < 0);
}

void ShowAvatar(AvatarImage* avatar, int avatarId, int borderId) {
    if (avatar) {
        avatar->SetAvatarId(avatarId);
        avatar->SetAvatarBorderId(borderId);
    }
}

bool IsAcceptedFriend(std::string_view playerId) {
    const FriendDetails* details = FriendsList::Instance().Friends.Find(playerId);
    return details && details->m_requestStatus == FriendDetails::RequestStatus::Accepted;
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
    ShowAvatar(m_Avatar.Get(), m_Friend.m_AvatarId, m_Friend.m_AvatarBorderId);
}

void FriendsListEntryItem_Accepted::RefreshUI() {
    FriendsListEntryItem::RefreshUI();
    if (m_statusSprites.empty())
        m_statusSprites = {{FriendDetails::Status::Available, StatusSprite_Available.Get()},
                           {FriendDetails::Status::Busy, StatusSprite_Busy.Get()},
                           {FriendDetails::Status::Offline, StatusSprite_Offline.Get()}};
    const auto sprite = m_statusSprites.find(m_Friend.m_Status);
    if (m_OnlineStateImage)
        m_OnlineStateImage->SetSprite(sprite != m_statusSprites.end() ? sprite->second : StatusSprite_Offline.Get());
    m_VersionHash = m_Friend.m_VersionHash;
    const bool isFriend = IsAcceptedFriend(PlayerId());
    for (const Ref<GameObject>& object : m_FriendOnlyObjects)
        if (object)
            object->SetActive(isFriend);
}

void FriendsListEntryItem_Accepted::UI_Battle() {
    if (!CanBattle())
        return;
    if (auto* screen = GetComponentInParent<FriendScreenController>())
        screen->ChallengeFriend(PlayerId());
}

void FriendsListEntryItem_Accepted::UI_ShowProfile() {
    if (PlayerStatsPopup* popup = ScreenRegistry::Instance()->GetScreen<PlayerStatsPopup>())
        popup->Show(PlayerId());
}

void FriendsListEntryItem_Accepted::UI_Remove() {
    auto* screen = GetComponentInParent<FriendScreenController>();
    RemoveFriendConfirmPopup* popup = screen ? screen->RemoveFriendPopup() : nullptr;
    if (!popup || popup->IsActive())
        return;
    popup->SetName(m_Friend.m_DisplayName);
    // The row may be gone by the answer: the list is rebuilt whenever the friends change.
    popup->Show([playerId = PlayerId()](bool yes) {
        if (yes)
            FriendsList::Instance().RemoveFriend(playerId);
    });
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
    m_ChallengeId = challenge->InstanceId;
    m_IsActioned = false;
    if (m_UserNameText)
        m_UserNameText->SetText(challenge->IssuedByDisplayName);
    const FriendsList& friends = FriendsList::Instance();
    ShowAvatar(m_Avatar.Get(), friends.GetAvatarId(challenge->IssuedByPlayerId),
               friends.GetAvatarBorderId(challenge->IssuedByPlayerId));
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

void RemoveFriendConfirmPopup::Show(OnResult onResult) {
    m_OnResult = std::move(onResult);
    if (m_Popup)
        m_Popup->UI_Show();
}

void RemoveFriendConfirmPopup::SetName(const std::string& name) {
    if (m_NameText)
        m_NameText->SetText(Format(GetTranslation("TEXT_REMOVE_FRIEND"), name));
}

bool RemoveFriendConfirmPopup::IsActive() const {
    return m_Popup && m_Popup->IsShowing() && !m_Popup->IsLeaving();
}

void RemoveFriendConfirmPopup::Answer(bool yes) {
    if (OnResult onResult = std::exchange(m_OnResult, nullptr))
        onResult(yes);
    if (m_Popup)
        m_Popup->UI_Close();
}

void FriendInviteArea::Awake() {
    if (InviteText)
        InviteText->SetText(GetTranslation("TEXT_REWARDED_INVITE_STATUS"));
}

void FriendInviteArea::OnEnable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnDetailsChanged.Add(this, &FriendInviteArea::Refresh);
    Refresh(user);
}

void FriendInviteArea::OnDisable() {
    StonefrayUser::GetLocalUser().OnDetailsChanged.RemoveAll(this);
}

void FriendInviteArea::Refresh(const StonefrayUser& user) {
    if (InviteText)
        InviteText->SetText(GetTranslation("TEXT_REWARDED_INVITE_STATUS"));
    // Markers past the fifth belong to no invite and are left as the scene has them.
    const size_t markers = std::min<size_t>(RewardsClaimed.size(), MaxMarkers);
    for (size_t i = 0; i < markers; ++i)
        if (RewardsClaimed[i])
            RewardsClaimed[i]->SetActive(static_cast<int>(i) < user.InvitesVested);
}

void NotificationIconSocial::OnEnable() {
    ChallengeManager::Instance().OnChallengeListChanged.Add(this, &NotificationIconSocial::Recount);
    StonefrayUser::GetLocalUser().OnUnreadGuildChatMessages.Add(this, [this](StonefrayUser&) { Recount(); });
    Recount();
}

void NotificationIconSocial::OnDisable() {
    ChallengeManager::Instance().OnChallengeListChanged.RemoveAll(this);
    StonefrayUser::GetLocalUser().OnUnreadGuildChatMessages.RemoveAll(this);
}

void NotificationIconSocial::Recount() {
    SetCount((StonefrayUser::GetLocalUser().UnreadGuildMessages ? 1 : 0) +
             ChallengeManager::Instance().PendingChallengeCount());
}

void FriendListController::Start() {
    FriendsList::Instance().OnFriendStatusChanged.Add(this, [this](const FriendDetails&) { MarkDirty(); });
    FriendsList::Instance().OnFriendsListChanged.Add(this, &FriendListController::MarkDirty);
    ChallengeManager::Instance().OnChallengeListChanged.Add(this, &FriendListController::MarkDirty);
    StonefrayUser::GetLocalUser().OnGuildDataChanged.Add(this, [this](StonefrayUser&) { MarkDirty(); });
    Rebuild();
}

void FriendListController::OnDestroy() {
    FriendsList::Instance().OnFriendStatusChanged.RemoveAll(this);
    FriendsList::Instance().OnFriendsListChanged.RemoveAll(this);
    ChallengeManager::Instance().OnChallengeListChanged.RemoveAll(this);
    StonefrayUser::GetLocalUser().OnGuildDataChanged.RemoveAll(this);
}

int FriendListController::SortStatus(FriendDetails::Status a, FriendDetails::Status b) {
    return Sign(StatusRank(a) - StatusRank(b));
}

int FriendListController::SortByName(const FriendDetails& a, const FriendDetails& b) {
    return Sign(a.m_DisplayName.compare(b.m_DisplayName));
}

int FriendListController::SortAcceptedFriends(const FriendDetails& a, const FriendDetails& b) {
    const int byStatus = SortStatus(a.m_Status, b.m_Status);
    return byStatus != 0 ? byStatus : SortByName(a, b);
}

PendingChallengeEntryItem* FriendListController::GetChallengeItem(std::string_view withChallengeId) const {
    if (!m_SocialItemListRoot)
        return nullptr;
    for (const auto& child : m_SocialItemListRoot->Children())
        if (auto* row = child->GetComponent<PendingChallengeEntryItem>(); row && row->ChallengeId() == withChallengeId)
            return row;
    return nullptr;
}

FriendsListEntryItem* FriendListController::GetFriendItem(std::string_view withPlayerId) const {
    if (!m_SocialItemListRoot)
        return nullptr;
    for (const auto& child : m_SocialItemListRoot->Children())
        if (auto* row = child->GetComponent<FriendsListEntryItem>(); row && row->PlayerId() == withPlayerId)
            return row;
    return nullptr;
}

void FriendListController::Update() {
    if (m_ListDirty)
        Rebuild();
}

void FriendListController::AddSeparator(const std::string& term) {
    if (auto* separator = Instantiate(m_SeperatorTemplate, m_SocialItemListRoot.Get()))
        separator->SetTitle(term);
}

void FriendListController::ClearList() {
    for (const auto& child : m_SocialItemListRoot->Children())
        Destroy(child.get());
}

void FriendListController::Rebuild() {
    m_ListDirty = false;
    if (!m_SocialItemListRoot)
        return;
    ClearList();

    if (m_SocialInviteFriendRewardTemplate)
        Instantiate(m_SocialInviteFriendRewardTemplate.Get(), m_SocialItemListRoot.Get());
    if (m_AddFriendButtonTemplate)
        Instantiate(m_AddFriendButtonTemplate.Get(), m_SocialItemListRoot.Get());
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
    std::ranges::stable_sort(friends, [](const auto& a, const auto& b) { return SortAcceptedFriends(a, b) < 0; });
    std::ranges::stable_sort(requests, [](const auto& a, const auto& b) { return SortByName(a, b) < 0; });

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
    AddGuildmates();
    AddSeparator("");
}

// A guildmate who is also a friend is listed twice, once in each section.
void FriendListController::AddGuildmates() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    if (!user.InGuild() || !user.Guild())
        return;
    AddSeparator("Guildmates");
    for (const auto& [id, member] : user.Guild()->meta.players) {
        if (id == user.PlayerId)
            continue;
        FriendDetails details;
        details.m_PlayerId = id;
        details.m_DisplayName = member.name;
        details.m_AvatarId = member.avatarObj.id;
        details.m_AvatarBorderId = member.avatarObj.frame_id;
        details.m_requestStatus = FriendDetails::RequestStatus::Accepted;
        details.m_Status = FriendDetails::Status::Available;
        details.m_VersionHash = 0;
        if (auto* row = Instantiate(m_FriendListItemTemplate, m_SocialItemListRoot.Get()))
            row->Init(details);
    }
}

void FriendScreenController::Awake() {
    if (m_WaitingForOpponentPopup)
        m_WaitingForOpponentPopup->Owner().SetActive(false);
    ChallengeManager::Instance().OnChallengeStateChanged.Add(this, &FriendScreenController::OnChallengeStateChanged);
}

void FriendScreenController::OnEnable() {
    FriendsList::Instance().Refresh();
    // An invite link that never came left it disabled.
    if (m_InviteFriendButton)
        m_InviteFriendButton->SetInputEnabled(true);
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
    m_CurrentChallenge =
        manager.CreateChallenge(ChallengeManager::ChallengeCode_FriendMatch, playerId, MatchMaking::GameMode::friendly);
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
