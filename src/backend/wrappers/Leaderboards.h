#pragma once

#include "backend/core/Replies.h"
#include "foundation/JsonFields.h"

#include <optional>

namespace Stonefray::BackendWrapper::Leaderboards {

/// A row of either board; each leaves the other's fields empty.
struct Entry {
    int rank = 0;
    std::string userId, userName;
    std::string teamId, teamName;
    std::optional<std::int64_t> LAST_Elo;
    std::optional<std::int64_t> LAST_GuildScore;
    /// As JSON text.
    std::string LAST_GuildBadge;
    JSON_FIELDS_AS("rank, userId, userName, teamId, teamName, LAST-Elo, LAST-GuildScore, LAST-GuildBadge", rank, userId,
                   userName, teamId, teamName, LAST_Elo, LAST_GuildScore, LAST_GuildBadge);
};

struct Page {
    std::vector<Entry> data;
    /// The top of the board, as many rows as `includeFirst` asked for.
    std::vector<Entry> first;
    JSON_FIELDS(data, first);
};

/// The ratings around the player's own; with `social`, among those friends only.
void GetEloAroundMe(int entryCount, int includeFirst, bool social, const std::vector<std::string>& friendIds,
                    Callback<const Page&> onComplete);
void GetGuildScores(int entryCount, int includeFirst, Callback<const Page&> onComplete);

} // namespace Stonefray::BackendWrapper::Leaderboards
