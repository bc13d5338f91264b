/*
 * Reads the quest section of a reply into the profile's quest state, and parses the text form of a
 * weekly challenge's identifier. Both give none when the input lacks the needed shape, so a caller
 * can tell that from an empty state.
 */
#include "data/profile/Quests.h"

#include "engine/core/Text.h"
#include "foundation/JsonSerializer.h"

#include <nlohmann/json.hpp>

namespace Stonefray {

namespace {

// A slot that does not say whether it is locked counts as locked. The reference is raw Json
// because it may be text or another type.
struct SlotData {
    std::int64_t start = 0;
    bool lock = true;
    int id = 0;
    Json ref = "";
    int curr = 0;
    int goal = 0;
    OrderedMap<std::string, int> rewards;
    JSON_FIELDS(start, lock, id, ref, curr, goal, rewards);
};

struct QuestsSection {
    std::int64_t nextSkipTime = 0;
    // Optional, to tell a missing list from an empty one: the latter gives a state without slots.
    std::optional<std::vector<SlotData>> slots;
    JSON_FIELDS(nextSkipTime, slots);
};

} // namespace

std::optional<QuestState> QuestState::FromGSData(const Json& section) {
    const auto read = JsonSerializer::ReadOrDefault<QuestsSection>(section);
    if (!read.slots)
        return std::nullopt;
    QuestState state{.m_NextSkipTimeSeconds = read.nextSkipTime};
    for (const SlotData& slot : *read.slots) {
        // Text is taken without its quotes, which dump would add; a number such as 12 becomes
        // "12".
        const std::string reference = slot.ref.is_string() ? slot.ref.get<std::string>() : slot.ref.dump();
        // The values are matched by position, so their order must follow the fields of QuestSlot.
        state.m_Slots.push_back({slot.start, slot.lock, slot.id, reference, slot.curr, slot.goal, slot.rewards});
    }
    return state;
}

std::optional<WeeklyChallengeIdentifier> WeeklyChallengeIdentifier::TryParse(std::string_view str) {
    const std::vector<std::string> pieces = Text::Split(str, '|');
    if (pieces.size() != 3)
        return std::nullopt;
    // "3|2|1" gives season 3, week 2, slot 1. Ranges are not checked.
    const auto season = Text::ParseInt(pieces[0]), week = Text::ParseInt(pieces[1]), slot = Text::ParseInt(pieces[2]);
    if (!season || !week || !slot)
        return std::nullopt;
    return WeeklyChallengeIdentifier{*season, *week, *slot};
}

} // namespace Stonefray
