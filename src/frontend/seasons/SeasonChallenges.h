#pragma once

// The tasks that earn season stars: each week's challenges from the season's table, free or premium, whose progress
// the server keeps by season, week and slot; and the daily ones, which are the player's open quest slots.

#include "data/profile/Quests.h"
#include "engine/core/GameObject.h"
#include "ui/binding/DataSource.h"

namespace Stonefray {

class StonefrayUser;

/// One challenge as a list shows it.
struct ChallengeDataSource : IDataSource {
    DataValue<std::string> Description;
    DataValue<int> Progress, Goal;
    DataValue<bool> IsComplete;
    DataValue<float> ProgressFraction;
    DataValue<int> Stars;
    /// Never set: a daily challenge shows as a free one.
    DataValue<bool> IsDaily;
    DataValue<bool> IsWeeklyFree, IsWeeklyPremium;

    /// -1 for a daily challenge.
    int WeekIndex = -1;
    /// The weekly slot, or the quest slot of a daily challenge.
    int SlotIndex = -1;
    bool Premium = false;

    ChallengeDataSource() = default;
    ChallengeDataSource(int weekIndex, int slotIndex, bool isPrem);
    void Populate(const QuestSlot& dummySlot, bool premium, int stars);
    void OnWeeklyChallengeStateChanged(StonefrayUser& user);

    static bool ShowDailyChallenge(const QuestSlot& quest);
    static std::vector<std::shared_ptr<ChallengeDataSource>> GetDailyChallanges(const StonefrayUser& user);
    static std::vector<std::shared_ptr<ChallengeDataSource>> GetWeeksChallenges(const StonefrayUser& user,
                                                                                int weekIndex, bool premium);

    DESCRIBE(ChallengeDataSource, IDataSource, Description, Progress, Goal, IsComplete, ProgressFraction, Stars,
             IsDaily, IsWeeklyFree, IsWeeklyPremium);
};

struct CurrentChallengesDataSource : DataSource<CurrentChallengesDataSource> {
    DataArray<ChallengeDataSource> WeeklyFree, WeeklyPremium, Daily, Suggested;
    DataValue<int> ActiveDailyChallengeCount;

    CurrentChallengesDataSource();
    void Refresh();

    DESCRIBE(CurrentChallengesDataSource, IDataSource, WeeklyFree, WeeklyPremium, Daily, Suggested,
             ActiveDailyChallengeCount);

private:
    void RefreshDaily(const StonefrayUser& user);
    void RefreshWeekly(const StonefrayUser& user);
};

struct DailyChallengesDataSource : DataSource<DailyChallengesDataSource> {
    DESCRIBE(DailyChallengesDataSource, IDataSource);
};

/// The week browser of the season screen.
struct InspectWeekChallengesDataSource : DataSource<InspectWeekChallengesDataSource> {
    struct WeekDataSource : IDataSource {
        DataValue<int> WeekIndex, WeekNumberDisplay;
        DataValue<bool> IsAvailable, IsSelected;
        DESCRIBE(WeekDataSource, IDataSource, WeekIndex, WeekNumberDisplay, IsAvailable, IsSelected);
    };

    DataValue<int> InspectingWeekDisplay;
    DataArray<WeekDataSource> Weeks;
    DataArray<ChallengeDataSource> FreeChallenges, PremiumChallenges;

    void Refresh();
    /// Does not ask whether the week has begun.
    void InspectWeek(int weekIndex);

    DESCRIBE(InspectWeekChallengesDataSource, IDataSource, InspectingWeekDisplay, Weeks, FreeChallenges,
             PremiumChallenges);
};

/// On a week of the browser: tapping it shows that week.
class SelectInspectWeek : public Component {
public:
    void Select();

private:
    int WeekIndex = 0;

    DESCRIBE(SelectInspectWeek, Component, WeekIndex, Select);
};

/// What the login refreshes of the season once its reply has been applied.
void RefreshSeasonAfterLogin();

} // namespace Stonefray
