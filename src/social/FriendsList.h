/*
 * Holds the friends by player id in one shared list, with an event that RemovePendingFriend
 * raises. Code that edits Friends directly must raise OnChanged itself.
 */
#pragma once

#include "backend/wrappers/FriendDetails.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

namespace Stonefray {

/// The player's friends, and those who have asked to be.
class FriendsList {
public:
    static FriendsList& Instance() { return EngineLocal<FriendsList>(); }

    OrderedMap<std::string, BackendWrapper::FriendDetails> Friends;
    Event<> OnChanged;

    // Being in the map is enough; the details are not looked at.
    bool PlayerIdIsFriend(std::string_view playerId) const { return Friends.Contains(playerId); }
    void RemovePendingFriend(std::string_view playerId) {
        Friends.Remove(playerId);
        OnChanged();
    }
};

} // namespace Stonefray
