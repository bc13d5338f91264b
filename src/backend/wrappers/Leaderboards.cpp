/*
 * Asks the backend for pages of the rating board and the guild score board, through stock requests
 * that name the board by short code. Both calls share one helper, which reads the reply into a
 * Page and hands it to the caller.
 */
#include "backend/wrappers/Leaderboards.h"

#include "backend/core/GameRequest.h"

namespace Stonefray::BackendWrapper::Leaderboards {

namespace {

// The rows sit in the reply's base data, not in its script data. The page is a temporary that dies
// when the callback returns, so a caller that wants it longer must copy it.
void RequestPage(const GameRequest& request, const Callback<const Page&>& onComplete) {
    request.Check(
        [=](const BackendResponse& response) { onComplete(JsonSerializer::ReadOrDefault<Page>(response.BaseData())); });
}

} // namespace

void GetEloAroundMe(int entryCount, int includeFirst, bool social, const std::vector<std::string>& friendIds,
                    Callback<const Page&> onComplete) {
    RequestPage(GameRequest::Stock("AroundMeLeaderboardRequest", {{"leaderboardShortCode", "EloLeaderboard"},
                                                                  {"entryCount", entryCount},
                                                                  {"includeFirst", includeFirst},
                                                                  {"social", social},
                                                                  {"friendIds", friendIds}}),
                onComplete);
}

void GetGuildScores(int entryCount, int includeFirst, Callback<const Page&> onComplete) {
    RequestPage(GameRequest::Stock("LeaderboardDataRequest", {{"leaderboardShortCode", "GuildScoreLeaderboard"},
                                                              {"entryCount", entryCount},
                                                              {"includeFirst", includeFirst}}),
                onComplete);
}

} // namespace Stonefray::BackendWrapper::Leaderboards
