#pragma once

#include "backend/core/Replies.h"
#include "backend/wrappers/FriendDetails.h"

namespace Stonefray::BackendWrapper::Friends {

inline thread_local Event<const FriendDetails&> OnFriendStatusChanged, OnFriendRemoved, OnFriendAdded;
inline thread_local Event<const FriendDetails&> OnFriendRequestAccepted, OnFriendRequestReceived,
    OnFriendRequestRejected;

/// Why the backend would not do it; none if it did.
using RefusalCallback = Callback<const std::optional<std::string>&>;

void RequestFriendsStatus(Callback<const std::vector<FriendDetails>&> onComplete);
/// Answers with the invitation's subject, message and link.
void RequestFriendInviteURL(Callback<const std::string&, const std::string&, const std::string&> onComplete);
/// Answers whether the two are friends now, and otherwise the server's message.
void AcceptFriendUrl(const std::string& requestId, Callback<bool, const std::string&> onComplete);
void SendFriendRequest(const std::string& friendPlayerId, RefusalCallback onComplete, Callback<> onSoftError = {});
void AcceptFriendRequest(const std::string& friendId, Callback<> onComplete);
void RejectFriendRequest(const std::string& friendPlayerId, RefusalCallback onComplete);
void RemoveFriend(const std::string& friendPlayerId, Callback<> onComplete);
/// Answers at once for anyone on the friends list. An error is answered as None.
void GetFriendRequestStatus(const std::string& friendPlayerId, Callback<FriendDetails::RequestStatus> onComplete);

void HandleAcceptFriendResult(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Friends
