#pragma once

// The player's friends, and those who have asked to be. A full refresh replaces the list, at most every five minutes;
// between refreshes the pushed friend events keep it current, and each of them tells the player with a toast.

#include "backend/wrappers/Friends.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

namespace Stonefray {

class FriendsList : public Object, public BackendWrapper::Friends::IFriendRoster {
public:
    /// A refresh sooner than this after the last one sends nothing.
    static constexpr double RefreshSeconds = 300;

    static FriendsList& Instance();
    FriendsList();

    /// Everyone listed, whatever their request status, by player id.
    OrderedMap<std::string, BackendWrapper::FriendDetails> Friends;
    /// For each accepted friend that a refresh or a pushed status delivers.
    Event<const BackendWrapper::FriendDetails&> OnFriendStatusChanged;
    Event<> OnFriendsListChanged;

    void Refresh();
    /// The entry goes once the backend confirms.
    void RemoveFriend(const std::string& friendPlayerId);
    /// A pending request counts.
    bool PlayerIdIsFriend(std::string_view playerId) const override { return Friends.Contains(playerId); }
    int GetAvatarId(std::string_view playerId) const;
    int GetAvatarBorderId(std::string_view playerId) const;
    void RemovePendingFriend(std::string_view playerId);

private:
    void OnFriendBackendStatusChanged(const BackendWrapper::FriendDetails& details);
    void OnFriendRemoved(const BackendWrapper::FriendDetails& details);
    void OnFriendRequestRejected(const BackendWrapper::FriendDetails& details);
    void OnFriendRequestAccepted(const BackendWrapper::FriendDetails& details);
    void OnFriendAdded(const BackendWrapper::FriendDetails& details);
    void OnFriendRequestReceived(const BackendWrapper::FriendDetails& details);
    void OnListArrived(const std::vector<BackendWrapper::FriendDetails>& friends);

    std::optional<double> m_LastRequestTime;
};

} // namespace Stonefray
