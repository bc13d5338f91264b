/*
 * Sends the quest requests to the backend and hands the quest and season sections of its replies
 * to the player's user data. The handlers take one section each and pass on whether the update
 * belongs to a login. Two events tell other code about a paid reward and an unseen cosmetic; as
 * they are thread-local, a listener hears just those raised on its own thread.
 */
#include "backend/wrappers/Quests.h"

#include "backend/core/GameRequest.h"
#include "backend/core/PlayerUpdate.h"
#include "data/profile/StonefrayUser.h"

namespace Stonefray::BackendWrapper::Quests {

using namespace BackendData;

void ClaimQuestReward(int questSlot, RewardCallback onComplete, Callback<> onRefused) {
    // The slot travels as "QuestSlot" here but as "Slot" in SkipQuest, so the two argument lists
    // are not interchangeable.
    GameRequest("ClaimQuestReward", {{"QuestSlot", questSlot}})
        .Log("Send ClaimQuestReward")
        .OnSoftError(std::move(onRefused))
        .Apply([=](const Json&, const PlayerRewardUpdate& reward) {
            // Raised before the caller's callback, so listeners have already reacted when
            // `onComplete` runs. The slot and callback are captured by value because the lambda
            // may outlive this call.
            OnClaimedQuestReward(questSlot);
            if (onComplete)
                onComplete(reward);
        });
}

void SkipQuest(int questSlot, Callback<> onComplete) {
    GameRequest("SkipQuest", {{"Slot", questSlot}}).Log("Send SkipQuest").Apply(onComplete);
}

void SendTestEvent(Callback<> onComplete) {
    GameRequest("TestQuest").Log("send QuestTest").Apply(onComplete);
}

void HandleQuestsUpdated(const Json& section, PlayerUpdate& update) {
    // A section without a readable quest state leaves the daily quests alone, and the weekly part
    // is still handled.
    if (const std::optional<QuestState> state = QuestState::FromGSData(section))
        update.User.OnQuestStateUpdated(update.IsLogin, *state);
    // Keys that name no known challenge are skipped, and progress that is not a number counts as
    // 0.
    for (const auto& [key, progress] : ObjectAt(section, "weekly").items())
        if (const auto challenge = WeeklyChallengeIdentifier::TryParse(key))
            update.User.OnWeeklyChallengeProgressUpdated(update.IsLogin, *challenge, As<int>(progress).value_or(0));
    // Comes after the loop, so that it follows the progress of all the challenges, and runs even
    // if there were none.
    update.User.OnWeeklyChallengesStateUpdated(update.IsLogin);
}

void HandleSeasonPassPendingRewards(const Json& section, PlayerUpdate& update) {
    // The user takes in the section first, since the flag tested next is read from that same user.
    update.User.OnSeasonPassPendingRewards(update.IsLogin, section);
    if (update.User.Season.HasUnseenCosmetics)
        OnUnseenCosmetics();
}

void HandleSeasonPassCompletedChallenges(const Json& section, PlayerUpdate& update) {
    update.User.OnCompletedChallengesUpdate(update.IsLogin, section);
}

} // namespace Stonefray::BackendWrapper::Quests
