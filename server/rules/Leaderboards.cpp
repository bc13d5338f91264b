#include "server/rules/Request.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"

#include <functional>

// Two boards: players by rating and guilds by score. Nobody submits to them; they are read from the accounts and the
// guilds as they stand. A score of 0 is no score, and ranks count from 1 with no two alike: ties go to the earlier
// account or guild.
namespace Stonefray::Server {
namespace {

constexpr int MaxEntries = 100;

Json Entry(const Standing& standing, bool isGuild, const std::string& country) {
    if (isGuild)
        return {{"teamId", standing.id},
                {"teamName", standing.name},
                {"rank", standing.rank},
                {"country", country},
                {"LAST-GuildScore", standing.score},
                {"LAST-GuildBadge", standing.badge},
                {"when", ""}};
    return {{"userId", standing.id}, {"userName", standing.name},  {"rank", standing.rank},
            {"country", country},    {"LAST-Elo", standing.score}, {"when", ""}};
}

Json Entries(const std::vector<Standing>& standings, bool isGuild, const std::string& country) {
    Json entries = Json::array();
    for (const Standing& standing : standings)
        entries.push_back(Entry(standing, isGuild, country));
    return entries;
}

/// "first" holds the top of the board, "data" the entries around the one given, which is in the middle. Each is read
/// from the index of standings, so a board costs the same however many there are on it.
void Answer(Request& request, bool isGuild, const std::function<std::vector<Standing>(int)>& top,
            const std::function<std::vector<Standing>(int)>& around) {
    const std::string& country = request.realm.store.Settings().leaderboardCountry;
    const int entryCount = request.Clamped("entryCount", 0, MaxEntries);
    const int firstCount = request.Clamped("includeFirst", 0, MaxEntries);
    if (firstCount > 0)
        request.response["first"] = Entries(top(firstCount), isGuild, country);
    request.response["data"] = Entries(entryCount > 0 ? around(entryCount) : std::vector<Standing>(), isGuild, country);
}

/// The same answer from a whole board that is already in order.
std::vector<Standing> Window(const std::vector<Standing>& standings, const std::string& ownId, int count) {
    const auto own = std::ranges::find(standings, ownId, &Standing::id);
    if (own == standings.end())
        return {};
    const auto at = static_cast<size_t>(own - standings.begin());
    const size_t from = at - std::min(at, static_cast<size_t>((count - 1) / 2));
    return {standings.begin() + static_cast<std::ptrdiff_t>(from),
            standings.begin() + static_cast<std::ptrdiff_t>(std::min(standings.size(), from + count))};
}

void RequireBoard(const Request& request, std::string_view shortCode) {
    Require(request.Text("leaderboardShortCode", 64) == shortCode, "There is no such leaderboard.");
}

} // namespace

void Rules::AroundMeLeaderboard(Request& request) {
    RequireBoard(request, "EloLeaderboard");
    Store& store = request.realm.store;
    const std::string& playerId = request.account.id;
    if (request.Has("social") && request.Any("social") == true) {
        // A circle of friends is small, and read whole.
        const std::vector<Standing> circle = store.FriendStandings(playerId);
        Answer(
            request, false,
            [&](int count) {
                return std::vector(circle.begin(),
                                   circle.begin() + std::min<std::ptrdiff_t>(count, std::ssize(circle)));
            },
            [&](int count) { return Window(circle, playerId, count); });
        return;
    }
    Answer(
        request, false, [&](int count) { return store.TopPlayers(count); },
        [&](int count) { return store.PlayersAround(playerId, count); });
}

void Rules::LeaderboardData(Request& request) {
    RequireBoard(request, "GuildScoreLeaderboard");
    Store& store = request.realm.store;
    const std::string& guildId = request.account.guildId;
    Answer(
        request, true, [&](int count) { return store.TopGuilds(count); },
        [&](int count) { return store.GuildsAround(guildId, count); });
}

} // namespace Stonefray::Server
