/*
 * Declares the reward events and Reward, the id and count pair in which a chest reports both items
 * and currencies. The events are filled in different ways: open_chest and quest_complete through
 * their constructors, forge by its Submit, and block_mined by a static Submit that needs no object
 * from the caller. Whichever way is used, Fields then lists the values for the record.
 */
#pragma once

// Events about the ways of earning things outside a battle: chests, quests, the forge and the mine.

#include "services/analytics/events/BaseEvents.h"

namespace Stonefray {
// A forward declaration is enough because the header only refers to it; the source file, which
// reads its lists, includes the full type.
class PlayerRewardUpdate;
}

namespace Stonefray::Analytics {

// Not an event: it has no Type, and its Fields adds only the pair itself.
struct Reward {
    std::string id;
    int count;

    /// These leave out whatever the update did not add.
    static std::vector<Reward> GetItemList(const PlayerRewardUpdate& update);
    static std::vector<Reward> GetCurrencyList(const PlayerRewardUpdate& update);
    void Fields(Events::Record& record) const;
};

} // namespace Stonefray::Analytics

namespace Stonefray::Analytics::Events {

struct open_chest : base_event {
    static constexpr EventType Type{"open_chest", 4};
    // The value is reported as text through EnumName, so these spellings are part of the data.
    ANALYTICS_ENUM(chest_type, free_chest, reward_chest, slot_chest, quest_chest, inventory_chest);

    OptionalText type;
    std::optional<std::vector<Reward>> reward_items;
    std::vector<Reward> reward_currencies;
    std::optional<int> time_remaining;
    std::optional<int> chest_slot;
    int chest_id;

    open_chest(chest_type chestType, int chestId, const PlayerRewardUpdate& reward,
               std::optional<int> timeRemaining = {}, std::optional<int> chestSlot = {});
    void Submit() const;
    void Fields(Record& record) const;
};

struct quest_complete : base_event {
    static constexpr EventType Type{"quest_complete", 1};

    int quest_id;
    OptionalText reference_value;

    quest_complete(int questId, OptionalText referenceValue);
    void Submit() const;
    void Fields(Record& record) const;
};

// Has no constructor, so its fields stay empty until Submit sets them, although Fields marks all
// three as required.
struct forge : base_event {
    static constexpr EventType Type{"forge", 3};
    ANALYTICS_ENUM(event_type, success, fail);

    OptionalText type;
    std::optional<int> recipe_id;
    std::optional<int> recipe_quantity;

    void Submit(event_type eventType, int recipeId, int recipeQuantity);
    void Fields(Record& record) const;
};

// Must stay an aggregate, because Submit builds it with a braced list; declaring a constructor
// here would break that.
struct block_mined : base_event {
    static constexpr EventType Type{"block_mined", 3};

    bool success = false;
    OptionalText failure_reason;
    int x = 0;
    int y = 0;
    int block_type = 0;

    static void Submit(bool success, OptionalText failureReason, int x, int y, int type);
    void Fields(Record& record) const;
};

} // namespace Stonefray::Analytics::Events
