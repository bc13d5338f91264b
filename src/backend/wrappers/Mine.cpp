/*
 * Sends the player's mining actions and takes in the mine's map and state. A dig reply is turned
 * into one of three results, with the mined cell recorded and analytics submitted on the way. The
 * other two actions only report that they went through. The section handlers write to the profile
 * at once and queue the matching change event.
 */
#include "backend/wrappers/Mine.h"

#include "backend/core/GameRequest.h"
#include "backend/core/PlayerUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Log.h"
#include "services/analytics/events/CurrencyEvents.h"
#include "services/analytics/events/RewardEvents.h"

namespace Stonefray::BackendWrapper::Mine {

using namespace BackendData;

void Dig(int cellX, int cellZ, Callback<DigResult, const PlayerRewardUpdate&> onComplete, int originalContent,
         Callback<> onSoftError) {
    // The map's Z axis travels as the request's Y coordinate.
    GameRequest request("Dig", {{"XCoordinate", cellX}, {"YCoordinate", cellZ}});
    request.OnSoftError(onSoftError).Apply([=](const Json& scriptData, const PlayerRewardUpdate& reward) {
        // Checked before the dig result: a reply that announces a new map ends here, so no cell is
        // marked and no analytics are submitted.
        if (ValueAt<bool>(scriptData, "newMap"))
            return onComplete(DigResult::NewMap, {});
        const Json& result = At(scriptData, "digResult");
        // A reply without a result object counts as a soft error, which lets the caller stop
        // waiting although onComplete does not run.
        if (!result.is_object()) {
            Log::Error("No result from dig operation");
            return onSoftError();
        }

        const bool success = ValueAt<bool>(result, "success");
        if (success)
            StonefrayUser::GetLocalUser().OnMinedCell(cellX, cellZ);
        // Runs for a failed dig too, so currency that comes with a failure is still counted. The
        // reward is passed on either way.
        for (const PlayerRewardUpdate::Currency& currency : reward.m_Currencies)
            Analytics::Events::earn_mining(currency.Code, currency.Quantity).Submit();
        Analytics::Events::block_mined::Submit(success, As<std::string>(At(result, "reason")), cellX, cellZ,
                                               originalContent);
        onComplete(success ? DigResult::DigSuccess : DigResult::DigFailed, reward);
    });
}

// The callback is only ever given true. A refusal is reported through onSoftError instead.
void NextMineLevel(Callback<bool> onComplete, Callback<> onSoftError) {
    GameRequest("NextMineLevel").OnSoftError(onSoftError).Apply([=](const Json&, const PlayerRewardUpdate&) {
        onComplete(true);
    });
}

// Sends the level to reach, not the number of steps to climb.
void UpgradePickaxe(int targetLevel, Callback<bool> onComplete, Callback<> onSoftError) {
    GameRequest("UpgradePickAxe", {{"ToLevel", targetLevel}})
        .Named("UpgradePickaxe")
        .OnSoftError(onSoftError)
        .Apply([=](const Json&, const PlayerRewardUpdate&) { onComplete(true); });
}

// The event is queued in the update and not raised here, so listeners are not called while this
// section is being applied.
void HandleMiningMapUpdated(const Json& section, PlayerUpdate& update) {
    update.User.OnUserMiningMapUpdated(section);
    update.Callbacks.push_back(&StonefrayUser::InvokeMiningMapChanged);
}

void HandleMineStateUpdated(const Json& section, PlayerUpdate& update) {
    update.User.OnUserMiningStateUpdated(section);
    update.Callbacks.push_back(&StonefrayUser::InvokeMiningStateChanged);
}

} // namespace Stonefray::BackendWrapper::Mine
