/*
 * Sends the friend requests and turns the replies into friend records, statuses or refusal texts
 * for the caller. Requests that need no special error handling go through Apply; those that must
 * look at the errors themselves use Send and test the response in their callback. News that a
 * friend has been added arrives through the update handler that Init registers, and is passed on
 * as a toast and an event.
 */
#include "backend/wrappers/Friends.h"

#include "backend/core/Backend.h"
#include "backend/core/GameRequest.h"
#include "engine/core/Log.h"
#include "foundation/Translation.h"
#include "ui/screens/ToastManager.h"

namespace Stonefray::BackendWrapper::Friends {

using namespace BackendData;

namespace {

/// A refusal for the caller to show, rather than the error popup.
constexpr int RefusalCode = 8001;

bool IsRefusal(const BackendResponse& response) {
    return ValueAt<int>(response.Errors(), "code") == RefusalCode;
}

std::string MessageOf(const BackendResponse& response) {
    return ValueAt<std::string>(response.Errors(), "message");
}

} // namespace

void RequestFriendsStatus(Callback<const std::vector<FriendDetails>&> onComplete) {
    GameRequest("GetFriendsStatus")
        .Log("RequestFriendsStatus")
        .Named("RequestFriendStatus")
        .Apply([=](const Json& scriptData, const PlayerRewardUpdate&) {
            std::vector<FriendDetails> friends;
            // The list is an object whose keys are the player ids. Entries that are not objects
            // are skipped, so the result can be shorter than the list.
            for (const auto& [playerId, entry] : ObjectAt(scriptData, "friendsStatus").items())
                if (entry.is_object())
                    friends.push_back(FriendDetails::FromListEntry(playerId, entry));
            onComplete(friends);
        });
}

void RequestFriendInviteURL(Callback<const std::string&, const std::string&, const std::string&> onComplete) {
    GameRequest("GenerateFriendInviteURL")
        .Log("RequestFriendInviteURL")
        .Named("RequestFriendInviteURL")
        .Apply([=](const Json& scriptData, const PlayerRewardUpdate&) {
            // The subject and the message may be translation terms and are looked up; the URL is
            // passed on as it came.
            onComplete(GetTranslationIfAvailable(ValueAt<std::string>(scriptData, "inviteSubject")),
                       GetTranslationIfAvailable(ValueAt<std::string>(scriptData, "inviteMessage")),
                       ValueAt<std::string>(scriptData, "inviteUrl"));
        });
}

void AcceptFriendUrl(const std::string& requestId, Callback<bool, const std::string&> onComplete) {
    // The callback receives only true and an empty text from here, so callers should not count on
    // it for a failure message.
    GameRequest("AcceptFriendUrl", {{"FriendRequestId", requestId}})
        .Log("AcceptFriendUrl")
        .Named("AcceptFriendURL")
        .Apply([=](const Json&, const PlayerRewardUpdate&) { onComplete(true, ""); });
}

// `onComplete` gets the server's text for a refusal and nullopt for success. For other errors it
// is not called; `onSoftError` is handed to CheckError instead.
void SendFriendRequest(const std::string& friendPlayerId, RefusalCallback onComplete, Callback<> onSoftError) {
    GameRequest("CreateFriendRequest", {{"targetPlayer", friendPlayerId}})
        .Log("SendFriendRequest")
        .Send([=](const BackendResponse& response) {
            // The refusal has to be tested first, since CheckError would otherwise treat it like
            // any other error and the caller would not get its message.
            if (IsRefusal(response))
                onComplete(MessageOf(response));
            else if (!Backend::Instance().CheckError(response, "SendFriendRequest", onSoftError))
                onComplete(std::nullopt);
        });
}

void AcceptFriendRequest(const std::string& friendId, Callback<bool, const std::string&> onComplete) {
    GameRequest("AcceptFriendRequest", {{"FriendId", friendId}})
        .Log("AcceptFriendrequest")
        .Apply([=](const Json&, const PlayerRewardUpdate&) { onComplete(true, ""); });
}

void RejectFriendRequest(const std::string& friendPlayerId, RefusalCallback onComplete) {
    GameRequest("RejectFriendRequest", {{"FriendId", friendPlayerId}})
        .Log("RejectFriendRequest")
        .Send([=](const BackendResponse& response) {
            if (IsRefusal(response))
                return onComplete(MessageOf(response));
            if (Backend::Instance().CheckError(response, "RejectFriendRequest"))
                return;
            // The reply is applied before the event and the callback, so that both run after the
            // update. A refusal or an error has returned by now, so neither raises the event.
            ApplyQuietly(response);
            OnFriendRequestRefused(friendPlayerId);
            onComplete(std::nullopt);
        });
}

void RemoveFriend(const std::string& friendPlayerId, Callback<> onComplete) {
    GameRequest("RemoveFriend", {{"PlayerId", friendPlayerId}}).Log("RemoveFriend").Apply(onComplete);
}

void GetFriendRequestStatus(const std::string& friendPlayerId, Callback<FriendDetails::RequestStatus> onComplete) {
    using Status = FriendDetails::RequestStatus;
    // A known friend needs no request. The callback then runs before this function returns, so
    // callers must not rely on a later answer.
    if (const IFriendRoster* roster = IFriendRoster::Current; roster && roster->PlayerIdIsFriend(friendPlayerId))
        return onComplete(Status::Accepted);
    GameRequest("GetFriendRequestStatus", {{"friendId", friendPlayerId}})
        .Log("GetFriendRequestStatus")
        .Send([=](const BackendResponse& response) {
            // An error is logged and answered with None instead of going through CheckError, so
            // the caller gets an answer here too. MayAskToBeFriends turns that None into true.
            if (response.HasErrors()) {
                Log::Error("{}", MessageOf(response));
                return onComplete(Status::None);
            }
            const int status = ValueAt<int>(response.ScriptData(), "friendStatusResult");
            // The number is checked against the enum's range, 0 to 3, before the cast: 2 gives
            // Accepted, while -1 or 4 gives None.
            onComplete(status >= 0 && status <= static_cast<int>(Status::Rejected) ? static_cast<Status>(status)
                                                                                   : Status::None);
        });
}

void MayAskToBeFriends(const std::string& otherPlayerId, Callback<bool> onAnswer) {
    using Status = FriendDetails::RequestStatus;
    // The answer is tied to its own owner.
    GetFriendRequestStatus(otherPlayerId, Callback<Status>::Unowned([onAnswer = std::move(onAnswer)](Status status) {
                               // None and Rejected both allow a request, so a player who was once
                               // rejected may ask again.
                               onAnswer(status != Status::Pending && status != Status::Accepted);
                           }));
}

// Ties the "acceptFriendResult" section of updates to its handler; until this has run, this code
// does not register for that section.
void Init(Backend& backend) {
    backend.SetUpdateHandler("acceptFriendResult", HandleAcceptFriendResult);
}

// The section uses the long key names, hence FromGSData. The toast is added first, then the
// listeners of OnFriendAdded receive the same record.
void HandleAcceptFriendResult(const Json& section, PlayerUpdate& update) {
    const FriendDetails added = FriendDetails::FromGSData(section);
    ToastManager::Instance()->AddToastWithAvatar(
        GetFormattedTranslation("TOAST_ACCEPTED_FRIEND_REQUEST", added.m_DisplayName), added.m_AvatarId,
        added.m_AvatarBorderId);
    OnFriendAdded(added);
}

} // namespace Stonefray::BackendWrapper::Friends
