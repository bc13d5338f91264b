/*
 * Builds the earn and spend events and the details that go with each source. A wrapper's
 * constructor passes type, quantity and a fixed source name down to the event it holds, and most
 * then add entries to custom_info; nothing goes out until Submit is called. The details travel as
 * key and value pairs, all of them text, so an arena id of 12 becomes "12".
 */
#include "services/analytics/events/CurrencyEvents.h"

#include "services/analytics/Service.h"

namespace Stonefray::Analytics::Events {

void InfoEntry::Fields(Record& record) const {
    record.Add("key", key).Add("value", value);
}

// Returns the value for a key, first adding an empty one at the end if the key is new. Writing
// "purchase_type" twice therefore leaves one entry with the second value. The reference holds
// until the next new key, which may move the entries.
std::string& CustomInfo::operator[](std::string_view key) {
    const auto entry = std::ranges::find(m_Entries, key, &InfoEntry::key);
    // Both branches are the stored element itself, so what the caller assigns lands in the list
    // and not in a copy.
    return (entry != m_Entries.end() ? *entry : m_Entries.emplace_back(InfoEntry{std::string(key)})).value;
}

currency_event::currency_event(std::string type, int amount, std::string origin)
    : currency_type(std::move(type)), quantity(amount), source(std::move(origin)) {}

void currency_event::Fields(Record& record) const {
    record.Add("currency_type", currency_type)
        .Add("quantity", quantity)
        .Add("source", source)
        .Add("custom_info", custom_info);
    base_event::Fields(record);
}

// Repeated in earn and spend, not shared in currency_event, because there *this would be a
// currency_event, which has no Type.
void earn::Submit() const {
    Service::Submit(*this);
}

void spend::Submit() const {
    Service::Submit(*this);
}

earn_arena::earn_arena(std::string type, int quantity, int arenaId)
    : CurrencyWrapper(std::move(type), quantity, "arena") {
    m_Event.custom_info["arena_id"] = std::to_string(arenaId);
}

earn_chest::earn_chest(std::string type, int quantity, int chestId)
    : CurrencyWrapper(std::move(type), quantity, "chest") {
    m_Event.custom_info["chest_id"] = std::to_string(chestId);
}

earn_mining::earn_mining(std::string type, int quantity) : CurrencyWrapper(std::move(type), quantity, "mining") {}

earn_player_level::earn_player_level(std::string type, int level)
    : CurrencyWrapper(std::move(type), level, "player_level") {
    m_Event.custom_info["player_level"] = std::to_string(level);
}

earn_quest::earn_quest(std::string type, int quantity, int questId, const OptionalText& referenceValue)
    : CurrencyWrapper(std::move(type), quantity, "quest") {
    m_Event.custom_info["quest_id"] = std::to_string(questId);
}

// Purchases that bring currency and those that cost it both use the source "iap"; which of the two
// it was shows in the event being earn or spend.
earn_iap::earn_iap(std::string type, int quantity, std::string purchaseType, std::string bundleId)
    : CurrencyWrapper(std::move(type), quantity, "iap") {
    m_Event.custom_info["purchase_type"] = std::move(purchaseType);
    m_Event.custom_info["bundle_id"] = std::move(bundleId);
}

spend_arena_entry::spend_arena_entry(std::string type, int quantity, int arenaId)
    : CurrencyWrapper(std::move(type), quantity, "arena_entry") {
    m_Event.custom_info["arena_id"] = std::to_string(arenaId);
}

spend_card_upgrade::spend_card_upgrade(std::string type, int quantity, int cardId, int cardLevelAfter)
    : CurrencyWrapper(std::move(type), quantity, "card_upgrade") {
    m_Event.custom_info["card_id"] = std::to_string(cardId);
    // The level is the one reached: an upgrade from 4 to 5 sends "5".
    m_Event.custom_info["new_card_level"] = std::to_string(cardLevelAfter);
}

spend_open_chest::spend_open_chest(std::string type, int quantity, int chestId)
    : CurrencyWrapper(std::move(type), quantity, "open_chest") {
    m_Event.custom_info["chest_id"] = std::to_string(chestId);
}

spend_iap::spend_iap(std::string type, int quantity, std::string purchaseType, std::string bundleId)
    : CurrencyWrapper(std::move(type), quantity, "iap") {
    m_Event.custom_info["purchase_type"] = std::move(purchaseType);
    m_Event.custom_info["bundle_id"] = std::move(bundleId);
}

} // namespace Stonefray::Analytics::Events
