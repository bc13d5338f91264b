/*
 * Builds the lists of daily and weekly challenges that the season screens show, and keeps them
 * current. Both kinds go through a QuestSlot and the same Populate, so one entry type serves both.
 * When the user's quest or weekly state changes, the current lists are rebuilt, while each entry
 * built for a week also listens for weekly changes and updates its own progress in place. The week
 * browser is filled separately, first the weeks and then the challenges of the selected one, which
 * is the order that the login refresh follows.
 */
#include "frontend/seasons/SeasonChallenges.h"

#include "data/GlobalConfig.h"
#include "data/ServerClock.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/GameTable.h"
#include "data/tables/SeasonTables.h"
#include "engine/core/Text.h"
#include "foundation/Translation.h"
#include "frontend/quests/Quests.h"
#include "frontend/seasons/SeasonPassData.h"

namespace Stonefray {

namespace {

using Challenges = std::vector<std::shared_ptr<ChallengeDataSource>>;

bool Completes(bool premium, int progress, int goal) {
    // A premium challenge with its goal reached, say 5 of 5, still counts as incomplete until the
    // user holds premium.
    return (!premium || StonefrayUser::GetLocalUser().Season.HasPremium()) && progress >= goal;
}

} // namespace

ChallengeDataSource::ChallengeDataSource(int weekIndex, int slotIndex, bool isPrem)
    : WeekIndex(weekIndex), SlotIndex(slotIndex), Premium(isPrem) {
    // The subscription ends with this entry, when a rebuild lets it go.
    StonefrayUser::GetLocalUser().OnWeeklyChallengeStateChanged.Add(
        this, &ChallengeDataSource::OnWeeklyChallengeStateChanged);
}

void ChallengeDataSource::Populate(const QuestSlot& dummySlot, bool premium, int stars) {
    Description.SetValue(QuestUtils::GetQuestDescription(dummySlot));
    Goal.SetValue(dummySlot.m_GoalCount);
    IsDaily.SetValue(false);
    ProgressFraction.SetValue(FractionOfGoal(dummySlot.m_CurrentCount, dummySlot.m_GoalCount));
    Progress.SetValue(dummySlot.m_CurrentCount);
    IsComplete.SetValue(Completes(premium, dummySlot.m_CurrentCount, dummySlot.m_GoalCount));
    IsWeeklyPremium.SetValue(premium);
    IsWeeklyFree.SetValue(!premium);
    Stars.SetValue(stars);
}

// Reads the goal that Populate stored, so Populate must have run first. Entries in lists that
// aren't rebuilt on this event, such as the week browser's, rely on this to follow progress.
void ChallengeDataSource::OnWeeklyChallengeStateChanged(StonefrayUser& user) {
    // Daily entries subscribe too, but carry week -1 and have no weekly progress to look up.
    if (WeekIndex == -1 || SlotIndex == -1)
        return;
    const int progress = user.GetSeasonChallengeProgress(user.Season.CurrentSeason, WeekIndex, SlotIndex);
    const int goal = Goal.GetTypedValue();
    ProgressFraction.SetValue(FractionOfGoal(progress, goal));
    Progress.SetValue(progress);
    IsComplete.SetValue(Completes(Premium, progress, goal));
}

bool ChallengeDataSource::ShowDailyChallenge(const QuestSlot& quest) {
    // A slot whose start time equals the server's current second is not shown yet.
    return !quest.m_IsLocked && quest.m_StartTimeSeconds < ServerClock::ServerUTCSecondsUnixTime();
}

Challenges ChallengeDataSource::GetDailyChallanges(const StonefrayUser& user) {
    const int stars = GlobalConfig::Instance()->GameTable().GameData().season.daily_challenge_stars;
    Challenges daily;
    for (int slot = 0; slot < user.NumQuestSlots(); ++slot) {
        const QuestSlot& quest = *user.QuestSlot(slot);
        if (!ShowDailyChallenge(quest))
            continue;
        auto challenge = std::make_shared<ChallengeDataSource>(-1, slot, false);
        challenge->Populate(quest, false, stars);
        daily.push_back(std::move(challenge));
    }
    return daily;
}

Challenges ChallengeDataSource::GetWeeksChallenges(const StonefrayUser& user, int weekIndex, bool premium) {
    const SeasonChallengeTable::Week* week = GlobalConfig::Instance()->SeasonChallengesTable().GetWeek(weekIndex);
    Challenges challenges;
    // A week that the table lacks gives an empty list.
    if (!week)
        return challenges;
    for (const SeasonChallengeTable::Week::ChallengeData& row : week->challenges) {
        if (row.Premium != premium)
            continue;
        // The table row is dressed as a quest slot, so descriptions and Populate work as for daily
        // quests. Progress is looked up by the row's Slot, not by its position in the list,
        // because the premium filter skips rows.
        const QuestSlot record{.m_QuestId = row.QuestId,
                               .m_ReferenceValue = row.ReferenceValue,
                               .m_CurrentCount =
                                   user.GetSeasonChallengeProgress(user.Season.CurrentSeason, weekIndex, row.Slot),
                               .m_GoalCount = row.Goal};
        auto challenge = std::make_shared<ChallengeDataSource>(weekIndex, row.Slot, row.Premium);
        challenge->Populate(record, row.Premium, row.Stars);
        challenges.push_back(std::move(challenge));
    }
    return challenges;
}

CurrentChallengesDataSource::CurrentChallengesDataSource() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnQuestStateChanged.Add(this, [this](StonefrayUser& changed) { RefreshDaily(changed); });
    user.OnWeeklyChallengeStateChanged.Add(this, [this](StonefrayUser& changed) { RefreshWeekly(changed); });
}

void CurrentChallengesDataSource::Refresh() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const int week = user.Season.WeekIndex;
    Challenges daily = ChallengeDataSource::GetDailyChallanges(user);
    // The count is taken before the list is moved into Daily, as the moved-from vector can no
    // longer be relied on for its size.
    const int dailyCount = static_cast<int>(daily.size());
    WeeklyFree.SetValue(ChallengeDataSource::GetWeeksChallenges(user, week, false));
    WeeklyPremium.SetValue(ChallengeDataSource::GetWeeksChallenges(user, week, true));
    Daily.SetValue(std::move(daily));
    Suggested.SetValue({});
    ActiveDailyChallengeCount.SetValue(dailyCount);
}

void CurrentChallengesDataSource::RefreshDaily(const StonefrayUser& user) {
    Challenges daily = ChallengeDataSource::GetDailyChallanges(user);
    const int dailyCount = static_cast<int>(daily.size());
    Daily.SetValue(std::move(daily));
    ActiveDailyChallengeCount.SetValue(dailyCount);
}

void CurrentChallengesDataSource::RefreshWeekly(const StonefrayUser& user) {
    // The rebuild reads the current WeekIndex, so a change of week reaches the lists here, which
    // the entries' own updates could not do.
    WeeklyFree.SetValue(ChallengeDataSource::GetWeeksChallenges(user, user.Season.WeekIndex, false));
    WeeklyPremium.SetValue(ChallengeDataSource::GetWeeksChallenges(user, user.Season.WeekIndex, true));
}

void InspectWeekChallengesDataSource::Refresh() {
    const int weeks = GlobalConfig::Instance()->SeasonChallengesTable().NumWeeks();
    const int current = StonefrayUser::GetLocalUser().Season.WeekIndex;
    DataArray<WeekDataSource>::List entries;
    for (int i = 0; i < weeks; ++i) {
        auto& entry = *entries.emplace_back(std::make_shared<WeekDataSource>());
        entry.WeekIndex.SetValue(i);
        entry.WeekNumberDisplay.SetValue(i + 1);
        // No week is selected after a rebuild, until InspectWeek marks one.
        entry.IsSelected.SetValue(false);
        // With a current week of 2, weeks 0 to 2 are available, displayed as 1 to 3.
        entry.IsAvailable.SetValue(i <= current);
    }
    Weeks.SetValue(std::move(entries));
}

void InspectWeekChallengesDataSource::InspectWeek(int weekIndex) {
    for (const auto& week : Weeks.GetTypedValue())
        week->IsSelected.SetValue(week->WeekIndex.GetTypedValue() == weekIndex);
    // For a week that the table lacks, the challenge lists and the displayed number stay as they
    // were.
    if (!GlobalConfig::Instance()->SeasonChallengesTable().GetWeek(weekIndex))
        return;
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    FreeChallenges.SetValue(ChallengeDataSource::GetWeeksChallenges(user, weekIndex, false));
    PremiumChallenges.SetValue(ChallengeDataSource::GetWeeksChallenges(user, weekIndex, true));
    InspectingWeekDisplay.SetValue(weekIndex + 1);
}

void SelectInspectWeek::Select() {
    InspectWeekChallengesDataSource::Instance().InspectWeek(WeekIndex);
}

void RefreshSeasonAfterLogin() {
    SeasonPassDataSource::Instance().Refresh();
    CurrentChallengesDataSource::Instance().Refresh();
    InspectWeekChallengesDataSource& weeks = InspectWeekChallengesDataSource::Instance();
    // The order matters: Refresh replaces the week entries with unselected ones, so InspectWeek
    // must come after it to mark the current week.
    weeks.Refresh();
    weeks.InspectWeek(StonefrayUser::GetLocalUser().Season.WeekIndex);
}

} // namespace Stonefray
