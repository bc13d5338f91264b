/*
 * Turns the results of opening chests, finishing quests, forging and mining into records for
 * Service. A chest event copies its gains out of a PlayerRewardUpdate when it is built; a forge or
 * mining event gets its values at the moment of submission. Each event's Fields adds its own
 * entries first and then hands over to base_event::Fields, so leaving out that last call would
 * lose whatever the base adds.
 */
#include "services/analytics/events/RewardEvents.h"

#include "data/profile/PlayerRewardUpdate.h"
#include "services/analytics/Service.h"

namespace Stonefray::Analytics {

// Keeps the update's order and does not merge entries. Code 12 with quantities 3, 0 and 2 gives
// {"12", 3} and {"12", 2}: the zero is skipped, as a negative would be, and the rest are not
// summed.
std::vector<Reward> Reward::GetItemList(const PlayerRewardUpdate& update) {
    std::vector<Reward> gains;
    for (const PlayerRewardUpdate::Item& item : update.m_Items)
        if (item.Quantity > 0)
            gains.push_back({std::to_string(item.Code), item.Quantity});
    return gains;
}

// A currency's Code goes in as it is, while an item's number needs std::to_string to fit the same
// text id.
std::vector<Reward> Reward::GetCurrencyList(const PlayerRewardUpdate& update) {
    std::vector<Reward> gains;
    for (const PlayerRewardUpdate::Currency& currency : update.m_Currencies)
        if (currency.Quantity > 0)
            gains.push_back({currency.Code, currency.Quantity});
    return gains;
}

void Reward::Fields(Events::Record& record) const {
    record.Add("id", id).Add("count", count);
}

} // namespace Stonefray::Analytics

namespace Stonefray::Analytics::Events {

using namespace Quillmark::Analytics::FieldRules;

// Both lists are copied here, so the event does not depend on the update afterwards. An update
// without items still gives reward_items a value, an empty list, rather than leaving it unset.
open_chest::open_chest(chest_type chestType, int chestId, const PlayerRewardUpdate& reward,
                       std::optional<int> timeRemaining, std::optional<int> chestSlot)
    : type(EnumName(chestType)), reward_items(Reward::GetItemList(reward)),
      reward_currencies(Reward::GetCurrencyList(reward)), time_remaining(timeRemaining), chest_slot(chestSlot),
      chest_id(chestId) {}

void open_chest::Submit() const {
    Service::Submit(*this);
}

void open_chest::Fields(Record& record) const {
    // The constructor does not check chestId against the range given here, so a new chest numbered
    // outside it needs this rule changed too.
    record.Add("type", type, Required)
        .Add("reward_items", reward_items, Required)
        .Add("reward_currencies", reward_currencies)
        .Add("time_remaining", time_remaining)
        .Add("chest_slot", chest_slot)
        .Add("chest_id", chest_id, Within(4000, 4999));
    base_event::Fields(record);
}

quest_complete::quest_complete(int questId, OptionalText referenceValue)
    : quest_id(questId), reference_value(std::move(referenceValue)) {}

void quest_complete::Submit() const {
    Service::Submit(*this);
}

void quest_complete::Fields(Record& record) const {
    record.Add("quest_id", quest_id).Add("reference_value", reference_value);
    base_event::Fields(record);
}

// Overwrites all three fields on every call, so nothing from an earlier attempt is carried into
// the next one.
void forge::Submit(event_type eventType, int recipeId, int recipeQuantity) {
    type = EnumName(eventType);
    recipe_id = recipeId;
    recipe_quantity = recipeQuantity;
    Service::Submit(*this);
}

void forge::Fields(Record& record) const {
    record.Add("type", type, Required)
        .Add("recipe_id", recipe_id, RequiredWithin(3000, 3999))
        .Add("recipe_quantity", recipe_quantity, RequiredCount);
    base_event::Fields(record);
}

void block_mined::Submit(bool success, OptionalText failureReason, int x, int y, int type) {
    // Aggregate initialisation: the leading {} is the base_event part, and the rest follow the
    // order in which the fields are declared. Swapping x, y and block_type in the header would
    // still compile but would mix up the values.
    Service::Submit(block_mined{{}, success, std::move(failureReason), x, y, type});
}

void block_mined::Fields(Record& record) const {
    record.Add("success", success)
        .Add("failure_reason", failure_reason)
        .Add("x", x)
        .Add("y", y)
        .Add("block_type", block_type);
    base_event::Fields(record);
}

} // namespace Stonefray::Analytics::Events
