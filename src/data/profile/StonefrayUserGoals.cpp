// What the profile waits for and works towards: chests, stamina, quests and the season.

#include "data/profile/StonefrayUser.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/ServerClock.h"
#include "data/tables/ChestTable.h"
#include "data/tables/GameTable.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/Utils.h"

#include <nlohmann/json.hpp>

namespace Stonefray {

namespace {

// Stores what replies say about chests, stamina, quests and the season, and works out the present
// state on demand. Chest and stamina getters compare stored times with the server clock, so a
// chest becomes ready and stamina grows with no event to announce it. Quest progress is shown as
// toasts, which wait in a queue while they are switched off. Season rewards and completed
// challenges are appended to lists, not swapped for the newest reply.
struct ChestsSection {
    std::optional<Json> slotChests;
    std::optional<std::int64_t> rewardChestStartTime;
    JSON_FIELDS(slotChests, rewardChestStartTime);
};

struct MiningStateSection {
    int stamina = 0;
    /// Milliseconds since 1970.
    std::int64_t last_refresh = 0;
    JSON_FIELDS(stamina, last_refresh);
};

struct SeasonRewardsSection {
    struct Reward {
        /// A number or a text.
        Json id;
        int count = 1;
        JSON_FIELDS(id, count);
    };

    std::vector<Reward> pending;
    JSON_FIELDS(pending);
};

struct CompletedChallengesSection {
    std::vector<CompletedChallenge> list;
    JSON_FIELDS(list);
};

const GameTable::Data::Mining& MiningRules() {
    return GlobalConfig::Instance()->GameTable().GameData().mining;
}

} // namespace

void StonefrayUser::OnUserChestsUpdated(const Json& section) {
    const auto chests = JsonSerializer::ReadOrDefault<ChestsSection>(section);
    // A section without this key leaves the known chests alone, while one that has it replaces
    // them all. The start time below is likewise kept when absent.
    if (chests.slotChests)
        m_SlotChests = ReadChestList(*chests.slotChests);
    m_RewardChestStartTime = chests.rewardChestStartTime.value_or(m_RewardChestStartTime);
}

OrderedMap<int, StonefrayUser::Chest> StonefrayUser::ReadChestList(const Json& object) {
    return JsonSerializer::ReadOrDefault<OrderedMap<int, Chest>>(object);
}

StonefrayUser::ChestSlotState StonefrayUser::GetChestSlotState(int slot) const {
    const Chest chest = m_SlotChests.ValueOr(slot);
    if (chest.ChestId == 0)
        return ChestSlotState::Empty;
    // Tested before the clock, because an unlock time of 0 lies in the past and would otherwise
    // pass for ready. With an unlock time of 1000, the chest is unlocking at 999 and ready at
    // 1000.
    if (chest.UnlockTime == 0)
        return ChestSlotState::Locked;
    return ServerClock::ServerUTCSecondsUnixTime() < chest.UnlockTime ? ChestSlotState::Unlocking
                                                                      : ChestSlotState::ReadyToOpen;
}

TimeSpan StonefrayUser::GetChestSlotTimeToUnlock(int slot) const {
    const Chest chest = m_SlotChests.ValueOr(slot);
    // An unstarted chest of 3600 seconds gives a full hour whenever it is asked. Once started, the
    // result is what is left: 60 seconds before the unlock time gives a minute, 10 seconds after
    // it gives -10 seconds.
    if (chest.UnlockTime == 0)
        return TimeSpan::FromSeconds(static_cast<double>(chest.TotalOpeningTime));
    return DateTime::FromUnixSeconds(chest.UnlockTime) - ServerClock::ServerUTCDateTime();
}

int StonefrayUser::GetChestSlotCostToOpenNow(int slot) const {
    const Ref<GlobalConfig> config = GlobalConfig::Instance();
    const int chestId = GetChestIdInSlot(slot);
    if (!config->GetChestAssets(chestId))
        return 0;
    return config->ChestTable().CostToOpenNow(chestId, GetChestSlotTimeToUnlock(slot).TotalSeconds());
}

void StonefrayUser::OnUserMiningStateUpdated(const Json& section) {
    const auto state = JsonSerializer::ReadOrDefault<MiningStateSection>(section);
    m_MiningStamina = state.stamina;
    // Whole seconds are kept, so 5999 milliseconds becomes 5. The amount and its time belong
    // together, since GetMiningStamina counts on from this pair.
    m_MiningStaminaLastRecharged = DateTime::FromUnixSeconds(state.last_refresh / 1000);
}

float StonefrayUser::GetMiningStamina() const {
    const std::int64_t elapsed = ServerClock::ServerUTCSecondsUnixTime() - m_MiningStaminaLastRecharged.ToUnixSeconds();
    // Uses the current PickAxeLevel for the whole elapsed time, including any part before the
    // level last changed.
    return MiningRules().StaminaAfter(m_MiningStamina, elapsed, PickAxeLevel);
}

int StonefrayUser::GetMaxMiningStamina() const {
    return MiningRules().MaxStamina(PickAxeLevel);
}

void StonefrayUser::OnQuestStateUpdated(bool isLogin, const QuestState& state) {
    m_QuestState = state;
    InvokeQuestStateChanged();
}

const QuestSlot* StonefrayUser::QuestSlot(int index) const {
    // The pointer leads into m_QuestState, so it must not be kept past the next
    // OnQuestStateUpdated.
    return index >= 0 && index < NumQuestSlots() ? &m_QuestState.m_Slots[index] : nullptr;
}

std::int64_t StonefrayUser::TimeUntilNextQuestSkipSeconds() const {
    return m_QuestState.m_NextSkipTimeSeconds - ServerClock::ServerUTCSecondsUnixTime();
}

void StonefrayUser::SetShowQuestToasts(bool show) {
    // Only the switch from off to on empties the queue; repeating the same value shows nothing.
    if (show && !m_showQuestToasts)
        ShowPendingQuestToasts();
    m_showQuestToasts = show;
}

// A quest already queued keeps its first starting count and takes only the newer state. Steps from
// 2 to 3 and then from 3 to 5 end as a single toast from 2 to 5.
void StonefrayUser::ShowOrEnqueueQuestToast(const Stonefray::QuestSlot& slot, int previousCount) {
    if (m_showQuestToasts)
        OnQuestToast({previousCount, slot});
    else if (QuestUpdate* queued = m_pendingQuestUpdates.Find(slot.m_QuestId))
        queued->NewState = slot;
    else
        m_pendingQuestUpdates.Set(slot.m_QuestId, {previousCount, slot});
}

void StonefrayUser::ShowPendingQuestToasts() {
    // The queue is emptied before the first toast is raised, so a listener that queues another
    // does not alter the map being walked.
    for (const auto& [questId, update] : std::exchange(m_pendingQuestUpdates, {}))
        OnQuestToast(update);
}

void StonefrayUser::OnWeeklyChallengeProgressUpdated(bool isLogin, WeeklyChallengeIdentifier id, int progress) {
    // Raises no event; that is left to OnWeeklyChallengesStateUpdated.
    m_weeklyChallengeProgress.Set(id, progress);
}

int StonefrayUser::GetSeasonChallengeProgress(int season, int week, int slot) const {
    // A challenge that the backend has not mentioned yet is untouched.
    return Utils::GetIntFromDictionary(m_weeklyChallengeProgress, MakeChallengeId(season, week, slot), 0);
}

void StonefrayUser::OnSeasonPassPendingRewards(bool isLogin, const Json& section) {
    for (const auto& reward : JsonSerializer::ReadOrDefault<SeasonRewardsSection>(section).pending) {
        const std::string text = JsonSerializer::ReadOrDefault<std::string>(reward.id);
        // An id may come as 42 or as "42", and both end up as the text "42". A text that is not a
        // number has no value here and is kept as it is.
        const std::optional<int> number =
            reward.id.is_string() ? Text::ParseInt(text) : JsonSerializer::ReadOrDefault<int>(reward.id);
        const std::string id = number ? std::to_string(*number) : text;
        Season.PendingRewards.push_back({id, reward.count});
        // Can set the flag but not clear it, so a later reward that is no item leaves an earlier
        // mark standing.
        Season.HasUnseenCosmetics |= number && Identifiers::IsItemId(*number);
        Log::Info("Got season reward: {} new pending count: {}", id, Season.PendingRewards.size());
    }
}

void StonefrayUser::OnCompletedChallengesUpdate(bool isLogin, const Json& section) {
    for (const CompletedChallenge& challenge :
         JsonSerializer::ReadOrDefault<CompletedChallengesSection>(section).list) {
        PendingCompleteChallenges.push_back(challenge);
        Log::Info("Got completed challenge info: {} new count: {}", challenge.QuestId,
                  PendingCompleteChallenges.size());
    }
}

} // namespace Stonefray
