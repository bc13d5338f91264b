#pragma once

#include "data/constants/Guild.h"
#include "data/guild/GuildData.h"
#include "foundation/JsonSerializer.h"

#include <nlohmann/json.hpp>

namespace Stonefray::Server {

/// A guild and the state of its chat room, whose id is the guild's. What the game is told of its members (names,
/// ratings, avatars) is read from their accounts when it is sent, so it is never out of date.
struct GuildRecord {
    struct Member {
        std::string role;
        /// Unix seconds.
        std::int64_t joined = 0;
        JSON_FIELDS(role, joined);
    };

    std::string id;
    std::string name;
    std::string desc;
    int invite = 0;
    int location = -1;
    int max_players = 0;
    GuildData::Metadata::Badge badge;
    /// In the order that they joined.
    OrderedMap<std::string, Member> members;
    /// Invitations and requests to join are kept apart from the record: see Store::FindInvitation.
    /// The sum of the members' ratings when the guild last changed, which the search filters by.
    int score = 0;
    /// The index that the room's next message takes, and the time stamp of its latest version of any message, in
    /// Unix milliseconds.
    int nextIndex = 0;
    std::int64_t lastTs = 0;
    JSON_FIELDS(id, name, desc, invite, location, max_players, badge, members, score, nextIndex, lastTs);

    std::string RoleOf(std::string_view playerId) const {
        const Member* member = members.Find(playerId);
        return member ? member->role : Constants::GuildRole_None;
    }
};

/// One version of one chat message, as the game receives it: {"metadata", "payload"}.
struct ChatEntry {
    std::string roomId;
    int index = 0;
    Json entry;
};

/// What a guild search asks for. A negative policy or location is any.
struct GuildQuery {
    std::string nameOrId;
    int policy = -1;
    int location = -1;
    int minScore = 0;
    int minMembers = 0;
    int maxMembers = 0;
    int limit = 0;
};

} // namespace Stonefray::Server
