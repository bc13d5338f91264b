/*
 * Models currency movements in two layers. The inner events, earn and spend, hold the data and
 * leave source and custom_info open; the outer wrappers settle both in their constructors and then
 * allow only Submit. Direction is told by the type of event and not by quantity, which goes out as
 * given.
 */
#pragma once

// Coins and gems coming and going. Senders use the wrappers, which know each source's name and details.

#include "services/analytics/events/BaseEvents.h"

namespace Stonefray::Analytics::Events {

struct InfoEntry {
    std::string key;
    std::string value;

    void Fields(Record& record) const;
};

/// Free-form details, in the order in which their keys were first written.
class CustomInfo {
public:
    std::string& operator[](std::string_view key);

    // Both are const and give read-only access, so entries are written through operator[] alone.
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<InfoEntry> m_Entries;
};

// Has no Type and no Submit, so it serves as the base of earn and spend and is not itself an event
// to send.
struct currency_event : base_event {
    std::string currency_type;
    int quantity;
    std::string source;
    CustomInfo custom_info;

    currency_event(std::string type, int amount, std::string origin);
    void Fields(Record& record) const;
};

struct earn : currency_event {
    static constexpr EventType Type{"earn", 4};
    using currency_event::currency_event;
    void Submit() const;
};

struct spend : currency_event {
    static constexpr EventType Type{"spend", 3};
    using currency_event::currency_event;
    void Submit() const;
};

// Holds the event instead of deriving from it, so a sender cannot alter the source or the details
// once the wrapper is built. Submit changes nothing in the event, and calling it twice hands the
// event over twice.
template <class Event>
class CurrencyWrapper {
public:
    void Submit() const { m_Event.Submit(); }

protected:
    CurrencyWrapper(std::string type, int quantity, std::string source)
        : m_Event(std::move(type), quantity, std::move(source)) {}

    // Protected so that the constructors of the derived wrappers can add to custom_info.
    Event m_Event;
};

using base_earn = CurrencyWrapper<earn>;
using base_spend = CurrencyWrapper<spend>;

struct earn_arena : base_earn {
    earn_arena(std::string type, int quantity, int arenaId);
};

struct earn_chest : base_earn {
    earn_chest(std::string type, int quantity, int chestId);
};

struct earn_mining : base_earn {
    earn_mining(std::string type, int quantity);
};

struct earn_player_level : base_earn {
    earn_player_level(std::string type, int level);
};

struct earn_quest : base_earn {
    earn_quest(std::string type, int quantity, int questId, const OptionalText& referenceValue);
};

struct earn_iap : base_earn {
    earn_iap(std::string type, int quantity, std::string purchaseType, std::string bundleId);
};

struct spend_arena_entry : base_spend {
    spend_arena_entry(std::string type, int quantity, int arenaId);
};

struct spend_card_upgrade : base_spend {
    spend_card_upgrade(std::string type, int quantity, int cardId, int cardLevelAfter);
};

struct spend_open_chest : base_spend {
    spend_open_chest(std::string type, int quantity, int chestId);
};

struct spend_iap : base_spend {
    spend_iap(std::string type, int quantity, std::string purchaseType, std::string bundleId);
};

} // namespace Stonefray::Analytics::Events
