#pragma once

// The running season's weekly challenges and its track of rewards. Either Load throws, and keeps what the table
// held, if any row cannot be read.

#include "foundation/JsonSerializer.h"

namespace Stonefray {

/// One challenge of a week of the season.
struct SeasonChallengeData {
    bool Premium = false;
    int Stars = 0;
    int QuestId = 0;
    int Goal = 0;
    /// The quest's parameter, such as a card or a mode.
    std::string ReferenceValue;
    int Slot = 0;
    JSON_FIELDS_AS("premium, stars, quest_id, goal, ref_value, slot", Premium, Stars, QuestId, Goal, ReferenceValue,
                   Slot);
};

class SeasonChallengeTable {
public:
    struct Week {
        using ChallengeData = SeasonChallengeData;

        std::vector<ChallengeData> challenges;
    };

    JsonReport Load(std::string_view json);
    const Week* GetWeek(int weekIndex) const { return m_weeks.Find(weekIndex); }
    int NumWeeks() const { return static_cast<int>(m_weeks.size()); }

private:
    OrderedMap<int, Week> m_weeks;
};

/// SeasonRewardDisplay.h turns a reward's id into its name and icon.
class SeasonRewardsTable {
public:
    struct RewardData {
        bool Premium = false;
        /// A currency, an item or chest id in decimal, or a text item such as "season_star".
        std::string ItemId;
        int Count = 0;
        JSON_FIELDS_AS("premium, item_id, count", Premium, ItemId, Count);
    };

    JsonReport Load(std::string_view json);
    const std::vector<RewardData>* GetTierRewards(int tierIndex) const {
        return m_seasonRewards.rewards.Find(tierIndex);
    }
    int NumTiers() const { return static_cast<int>(m_seasonRewards.rewards.size()); }

private:
    struct SeasonRewards {
        OrderedMap<int, std::vector<RewardData>> rewards;
        JSON_FIELDS(rewards);
    };

    SeasonRewards m_seasonRewards;
};

} // namespace Stonefray
