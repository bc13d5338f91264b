#include "server/rules/Request.h"
#include "server/rules/Rules.h"

// Two boards: players by rating and guilds by score. Nobody submits to them; they are read from the accounts as they
// stand. A score of 0 is no score, and ranks count from 1 with no two alike: ties go to the earlier account.
namespace Stonefray::Server {
namespace {

constexpr int MaxEntries = 100;

struct Standing {
    std::string id;
    std::string name;
    std::int64_t score = 0;
    /// The guild's badge as JSON text; players have none.
    std::string badge;
};

/// The players that a friends board shows this one: the player and their friends.
std::vector<std::string> FriendCircleOf(Realm& realm, const std::string& playerId) {
    std::vector<std::string> circle = realm.store.FriendsOf(playerId);
    circle.insert(circle.begin(), playerId);
    return circle;
}

std::vector<Standing> PlayerStandings(Realm& realm, const std::vector<std::string>* among) {
    std::vector<Standing> standings;
    for (const std::string& id : among ? *among : realm.store.PlayerIds()) {
        const std::optional<Account> account = realm.store.FindAccount(id);
        if (account && !account->suspended && account->rating > 0)
            standings.push_back({account->id, account->displayName, account->rating, {}});
    }
    std::ranges::stable_sort(standings, std::greater{}, &Standing::score);
    return standings;
}

/// Every guild with a score, the highest first.
std::vector<Standing> GuildStandings(Realm& realm) {
    constexpr int AllGuilds = 1 << 20;
    std::vector<Standing> standings;
    for (const GuildRecord& guild :
         realm.store.FindGuilds({.minScore = 1, .minMembers = 0, .maxMembers = AllGuilds, .limit = AllGuilds}))
        standings.push_back({guild.id, guild.name, guild.score, JsonSerializer::Write(guild.badge).dump()});
    std::ranges::stable_sort(standings, std::greater{}, &Standing::score);
    return standings;
}

std::string GuildOf(const Account& account) {
    return account.guildId;
}

Json Entry(const Standing& standing, size_t index, bool isGuild, const std::string& country) {
    if (isGuild)
        return {{"teamId", standing.id},
                {"teamName", standing.name},
                {"rank", index + 1},
                {"country", country},
                {"LAST-GuildScore", standing.score},
                {"LAST-GuildBadge", standing.badge},
                {"when", ""}};
    return {{"userId", standing.id}, {"userName", standing.name},  {"rank", index + 1},
            {"country", country},    {"LAST-Elo", standing.score}, {"when", ""}};
}

/// "first" holds the top of the board, "data" the entries around the one given, which is in the middle.
void Answer(Request& request, const std::vector<Standing>& standings, const std::string& ownId, bool isGuild) {
    const std::string& country = request.realm.store.Settings().leaderboardCountry;
    const auto entryCount = static_cast<size_t>(request.Clamped("entryCount", 0, MaxEntries));
    const auto firstCount = static_cast<size_t>(request.Clamped("includeFirst", 0, MaxEntries));
    Json first = Json::array();
    for (size_t i = 0; i < std::min(firstCount, standings.size()); ++i)
        first.push_back(Entry(standings[i], i, isGuild, country));
    Json data = Json::array();
    const auto own = std::ranges::find(standings, ownId, &Standing::id);
    if (own != standings.end() && entryCount > 0) {
        const auto at = static_cast<size_t>(own - standings.begin());
        const size_t from = at - std::min(at, (entryCount - 1) / 2);
        for (size_t i = from; i < std::min(standings.size(), from + entryCount); ++i)
            data.push_back(Entry(standings[i], i, isGuild, country));
    }
    if (firstCount > 0)
        request.response["first"] = std::move(first);
    request.response["data"] = std::move(data);
}

void RequireBoard(const Request& request, std::string_view shortCode) {
    Require(request.Text("leaderboardShortCode", 64) == shortCode, "There is no such leaderboard.");
}

} // namespace

void Rules::AroundMeLeaderboard(Request& request) {
    RequireBoard(request, "EloLeaderboard");
    const bool social = request.Has("social") && request.Any("social") == true;
    const std::vector<std::string> circle = FriendCircleOf(request.realm, request.account.id);
    Answer(request, PlayerStandings(request.realm, social ? &circle : nullptr), request.account.id, false);
}

void Rules::LeaderboardData(Request& request) {
    RequireBoard(request, "GuildScoreLeaderboard");
    Answer(request, GuildStandings(request.realm), GuildOf(request.account), true);
}

} // namespace Stonefray::Server
