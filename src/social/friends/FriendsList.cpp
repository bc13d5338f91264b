/*
 * Keeps one map of friends and pending requests, keyed by player id, in step with the backend. A
 * refresh asks for the whole list and rebuilds the map from the reply; backend events, subscribed
 * to in the constructor, change single entries in between. Apart from a pushed status, every
 * change raises OnFriendsListChanged after the map is updated, so listeners read the new state.
 * The avatar getters answer from the same map.
 */
#include "social/friends/FriendsList.h"

#include "backend/wrappers/Friends.h"
#include "data/constants/Profile.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Log.h"
#include "foundation/LogFile.h"
#include "foundation/Translation.h"
#include "services/analytics/events/SocialEvents.h"
#include "ui/screens/ToastManager.h"

namespace Stonefray {

using BackendWrapper::FriendDetails;
namespace Friends = BackendWrapper::Friends;
namespace Events = Analytics::Events;

namespace {

void ShowToast(std::string_view term, const FriendDetails& details) {
    ToastManager::Instance()->AddToastWithAvatar(GetFormattedTranslation(term, details.m_DisplayName),
                                                 details.m_AvatarId, details.m_AvatarBorderId);
}

} // namespace

FriendsList& FriendsList::Instance() {
    return EngineLocal<FriendsList>();
}

FriendsList::FriendsList() {
    // Code that knows only the IFriendRoster interface reaches this list, and its
    // PlayerIdIsFriend, through Current.
    Friends::IFriendRoster::Current = this;
    Friends::OnFriendStatusChanged.Add(this, &FriendsList::OnFriendBackendStatusChanged);
    Friends::OnFriendRemoved.Add(this, &FriendsList::OnFriendRemoved);
    Friends::OnFriendRequestAccepted.Add(this, &FriendsList::OnFriendRequestAccepted);
    Friends::OnFriendRequestReceived.Add(this, &FriendsList::OnFriendRequestReceived);
    Friends::OnFriendRequestRejected.Add(this, &FriendsList::OnFriendRequestRejected);
    Friends::OnFriendAdded.Add(this, &FriendsList::OnFriendAdded);
    // Goes straight to the public method, which needs only the id, so a refused request leaves the
    // list without a toast. A rejected one has its own handler, which shows one.
    Friends::OnFriendRequestRefused.Add(this, &FriendsList::RemovePendingFriend);
}

// The first call passes because m_LastRequestTime is still unset. After a request at 1000 s, a
// call at 1299 s returns and one at 1300 s sends again.
void FriendsList::Refresh() {
    // Stamped before sending, so that a failed request also waits its turn.
    if (m_LastRequestTime && Time::Realtime() < *m_LastRequestTime + RefreshSeconds)
        return;
    m_LastRequestTime = Time::Realtime();
    LogFile::Msg("Refreshing Friends list...");
    Friends::RequestFriendsStatus({this, &FriendsList::OnListArrived});
}

void FriendsList::OnListArrived(const std::vector<FriendDetails>& friends) {
    // The reply is the complete list, so clearing first drops whoever is no longer in it. Accepted
    // friends raise OnFriendStatusChanged while the map is still being filled;
    // OnFriendsListChanged follows once, when it is whole, even if the reply was empty.
    Friends.clear();
    for (const FriendDetails& details : friends)
        OnFriendBackendStatusChanged(details);
    OnFriendsListChanged();
}

void FriendsList::RemoveFriend(const std::string& friendPlayerId) {
    LogFile::Msg("Request to remove friend " + friendPlayerId);
    // The id is captured by copy, since the caller's string may be gone when the reply comes.
    Friends::RemoveFriend(friendPlayerId, {this, [this, friendPlayerId] {
                                               Friends.Remove(friendPlayerId);
                                               OnFriendsListChanged();
                                           }});
}

int FriendsList::GetAvatarId(std::string_view playerId) const {
    const FriendDetails* details = Friends.Find(playerId);
    // An id that is not listed gets the default avatar; someone whose request is pending is listed
    // and gets their own.
    return details ? details->m_AvatarId : Constants::DefaultAvatarId;
}

int FriendsList::GetAvatarBorderId(std::string_view playerId) const {
    const FriendDetails* details = Friends.Find(playerId);
    return details ? details->m_AvatarBorderId : Constants::DefaultAvatarBorderId;
}

void FriendsList::RemovePendingFriend(std::string_view playerId) {
    Friends.Remove(playerId);
    OnFriendsListChanged();
}

// A pushed status changes its entry quietly, apart from the status event.
void FriendsList::OnFriendBackendStatusChanged(const FriendDetails& details) {
    // Stored before the event is raised, so a listener that looks the friend up finds these
    // details. A pending entry is stored too, but raises nothing.
    Friends.Set(details.m_PlayerId, details);
    if (details.m_requestStatus == FriendDetails::RequestStatus::Accepted)
        OnFriendStatusChanged(details);
}

void FriendsList::OnFriendRemoved(const FriendDetails& details) {
    LogFile::Msg("Friend removed: " + details.m_DisplayName);
    // The toast below can still name the friend, because it uses the message's details and not the
    // entry removed here.
    Friends.Remove(details.m_PlayerId);
    OnFriendsListChanged();
    ShowToast("TOAST_FRIEND_REMOVED", details);
}

void FriendsList::OnFriendRequestRejected(const FriendDetails& details) {
    LogFile::Msg("Friend request rejected: " + details.m_DisplayName);
    Friends.Remove(details.m_PlayerId);
    OnFriendsListChanged();
    ShowToast("TOAST_FRIEND_REQUEST_REJECTED", details);
}

// Whoever has just accepted is online, whatever the message says.
void FriendsList::OnFriendRequestAccepted(const FriendDetails& details) {
    LogFile::MsgFormat("{0} accepted friend request", details.m_DisplayName);
    ShowToast("TOAST_FRIEND_REQUEST_ACCEPTED", details);
    // The message is const, so the status is set on a copy, and the copy is what the map receives.
    FriendDetails accepted = details;
    accepted.m_Status = FriendDetails::Status::Available;
    Friends.Set(accepted.m_PlayerId, accepted);
    OnFriendsListChanged();
}

// The backend client has already told the player.
void FriendsList::OnFriendAdded(const FriendDetails& details) {
    LogFile::MsgFormat("Added friend: {0}", details.m_DisplayName);
    Friends.Set(details.m_PlayerId, details);
    OnFriendsListChanged();
}

void FriendsList::OnFriendRequestReceived(const FriendDetails& details) {
    // There may be no toast to put buttons on. The request is stored below either way, so it still
    // appears in the list.
    if (ToastManager::Toast* toast = ToastManager::Instance()->AddToastWithAvatar(
            GetFormattedTranslation("TOAST_FRIEND_REQUEST_RECEIVED", details.m_DisplayName), details.m_AvatarId,
            details.m_AvatarBorderId)) {
        // The buttons are pressed after this handler has returned, so they hold their own copy of
        // the id and nothing of the message or of this object. Neither button touches the map: the
        // entry stays as it is until a backend event or a refresh changes it.
        const std::string playerId = details.m_PlayerId;
        toast->AddPositiveAction("BUTTON_ACCEPT", Callback<>::Unowned([playerId] {
                                     Friends::AcceptFriendRequest(playerId, nullptr);
                                     Events::friend_accept().Submit(Events::friend_accept::source_location::toast);
                                 }));
        toast->AddNegativeAction("BUTTON_DECLINE", Callback<>::Unowned([playerId] {
                                     Friends::RejectFriendRequest(playerId, nullptr);
                                     Events::friend_reject().Submit(Events::friend_reject::source_location::toast);
                                 }));
    }
    Friends.Set(details.m_PlayerId, details);
    OnFriendsListChanged();
}

} // namespace Stonefray
