#pragma once

// The daily quests and the season's challenges, as the profile mirrors them. Times are Unix seconds.

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "foundation/JsonFields.h"

#include <optional>
#include <string>

namespace Stonefray {

struct QuestSlot {
    std::int64_t m_StartTimeSeconds = 0;
    bool m_IsLocked = false;
    int m_QuestId = 0;
    /// What the quest is about, such as a card or an arena.
    std::string m_ReferenceValue;
    int m_CurrentCount = 0;
    int m_GoalCount = 0;
    OrderedMap<std::string, int> m_CurrencyRewards;
};

struct QuestState {
    /// One timer serves all slots.
    std::int64_t m_NextSkipTimeSeconds = 0;
    std::vector<QuestSlot> m_Slots;

    /// Reads a reply's "quests" section; none if it has no list of slots.
    static std::optional<QuestState> FromGSData(const Json& section);
};

struct WeeklyChallengeIdentifier {
    int Season = 0;
    int Week = 0;
    int Slot = 0;

    /// Reads "season|week|slot".
    static std::optional<WeeklyChallengeIdentifier> TryParse(std::string_view str);
    bool operator==(const WeeklyChallengeIdentifier&) const = default;
};

/// A challenge that waits to be celebrated.
struct CompletedChallenge {
    /// 0 stands for a level-up.
    int QuestId = 0;
    int Goal = 0;
    int Stars = 0;
    bool Premium = false;
    std::string ReferenceValue;
    bool Weekly = false;
    JSON_FIELDS_AS("quest_id, goal, stars, premium, ref_value, weekly", QuestId, Goal, Stars, Premium, ReferenceValue,
                   Weekly);
};

} // namespace Stonefray
