/*
 * Fetches the public statistics of one player and hands them over as a PlayerStatsData.
 */
#include "backend/wrappers/PlayerStats.h"

#include "backend/core/GameRequest.h"

namespace Stonefray::BackendWrapper::PlayerStats {

using namespace BackendData;

void GetPlayerStats(const std::string& playerId, Callback<const PlayerStatsData&> onComplete, Callback<> onSoftError) {
    GameRequest("GetPlayerStats", {{"PlayerId", playerId}})
        .Log("Send GetPlayerStats")
        .OnSoftError(std::move(onSoftError))
        .Apply([=](const Json& scriptData, const PlayerRewardUpdate&) {
            PlayerStatsData stats;
            // Unreadable statistics are logged but do not stop the call: onComplete still runs,
            // with whatever fields could be read. The object is local, so the caller must copy
            // what it wants to keep.
            if (const JsonReport report = JsonSerializer::Read(At(scriptData, "playerStats"), stats);
                !report.Succeeded())
                LogUnreadable("Failed to parse playerStats object: ", report);
            onComplete(stats);
        });
}

} // namespace Stonefray::BackendWrapper::PlayerStats
