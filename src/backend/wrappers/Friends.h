#pragma once

#include "backend/core/Replies.h"
#include "backend/wrappers/FriendDetails.h"

namespace Stonefray {
class Backend;
}

namespace Stonefray::BackendWrapper::Friends {

inline thread_local Event<const FriendDetails&> OnFriendStatusChanged, OnFriendRemoved, OnFriendAdded;
inline thread_local Event<const FriendDetails&> OnFriendRequestAccepted, OnFriendRequestReceived,
    OnFriendRequestRejected;
/// Raised with the player's id once the backend has taken this player's refusal of their request.
inline thread_local Event<const std::string&> OnFriendRequestRefused;

/// The client's own list of friends and of those who have asked, which the social screens keep. Its implementation,
/// which must be an Object, enters itself here. None in a scene that was opened alone.
class IFriendRoster {
public:
    static inline thread_local Ref<IFriendRoster> Current;

    virtual ~IFriendRoster() = default;

    /// Whether the player is listed, as a friend or as one who has asked.
    virtual bool PlayerIdIsFriend(std::string_view playerId) const = 0;
};

/// Why the backend would not do it; none if it did.
using RefusalCallback = Callback<const std::optional<std::string>&>;

void RequestFriendsStatus(Callback<const std::vector<FriendDetails>&> onComplete);
/// Answers with the invitation's subject, message and link.
void RequestFriendInviteURL(Callback<const std::string&, const std::string&, const std::string&> onComplete);
/// Answers (true, "") once the two are friends. A refusal is shown to the player, and there is no answer.
void AcceptFriendUrl(const std::string& requestId, Callback<bool, const std::string&> onComplete);
void SendFriendRequest(const std::string& friendPlayerId, RefusalCallback onComplete, Callback<> onSoftError = {});
/// Answers (true, "") once the two are friends; an error is shown to the player, and there is no answer.
void AcceptFriendRequest(const std::string& friendId, Callback<bool, const std::string&> onComplete);
void RejectFriendRequest(const std::string& friendPlayerId, RefusalCallback onComplete);
void RemoveFriend(const std::string& friendPlayerId, Callback<> onComplete);
/// Whether this player has asked the other to be friends, or is friends with them already. Answers Accepted at once,
/// without asking the server, for anyone on the friends list, and None for an error, which shows no popup.
void GetFriendRequestStatus(const std::string& friendPlayerId, Callback<FriendDetails::RequestStatus> onComplete);
/// Whether this player may still ask the other to be friends: not once they are friends, or either has asked the
/// other, in this run or an earlier one. The server's word, unless the friends list holds the other; an error, which
/// shows no popup, leaves the asking open.
void MayAskToBeFriends(const std::string& otherPlayerId, Callback<bool> onAnswer);

/// Enters the handler of the section that names a friend just added.
void Init(Backend& backend);
void HandleAcceptFriendResult(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Friends
