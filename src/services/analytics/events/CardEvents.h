/*
 * Declares the events for single cards, for saving or selecting a deck and for the inventory
 * snapshot. Several members are optional, so an unset one stays null and is told apart from a real
 * 0. The smaller structs are list elements: each has its own Fields, which writes only that
 * element and none of the shared fields.
 */
#pragma once

// Events about the player's collection. Those that list cards read them from the local profile.

#include "services/analytics/events/BaseEvents.h"

namespace Stonefray::Analytics::Events {

struct card_management : base_event {
    static constexpr EventType Type{"card_management", 3};
    ANALYTICS_ENUM(event_type, upgrade, view_info, add_to_deck);

    OptionalText type;
    std::optional<int> card_id;

    void Submit(event_type eventType, int cardId);
    void Fields(Record& record) const;
};

// One entry in the cards list of both deck events; level holds the card's inventory count.
struct DeckCard {
    std::optional<int> id;
    std::optional<int> level;

    void Fields(Record& record) const;
};

struct deck_change : base_event {
    static constexpr EventType Type{"deck_change", 3};
    ANALYTICS_ENUM(result_type, save, select);
    using card_info = DeckCard;

    int deck_index = 0;
    OptionalText result;
    std::optional<std::vector<card_info>> cards;

    void Submit(result_type type, int deckSlot);
    void Fields(Record& record) const;
};

// Sends the same content as deck_change, under a different event name and with the slot as
// deck_slot instead of deck_index.
struct deck_management : base_event {
    static constexpr EventType Type{"deck_management", 3};
    ANALYTICS_ENUM(result_type, save, select);
    using Card = DeckCard;

    std::optional<int> deck_slot;
    OptionalText result;
    std::optional<std::vector<Card>> cards;

    void Submit(result_type type, int deckSlot);
    void Fields(Record& record) const;
};

/// A snapshot of everything that the player owns.
struct inventory : base_event {
    static constexpr EventType Type{"inventory", 4};
    ANALYTICS_ENUM(source_type, launch, resume, local_notification, push_notification, other);

    // The numbers in these element types have no defaults, so build them with braces in
    // declaration order; swapping item_id and quantity would still compile.
    struct InventoryItem {
        int item_id;
        int quantity;
        void Fields(Record& record) const;
    };
    struct ChestState {
        int slot_index;
        int chest_id;
        std::string state;
        void Fields(Record& record) const;
    };
    struct Card {
        int card_id;
        int card_level;
        void Fields(Record& record) const;
    };

    OptionalText source;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int coin_balance = 0;
    int gem_balance = 0;
    int current_arena = 0;
    int current_arena_exp = 0;
    std::vector<InventoryItem> inventory_items;
    std::vector<ChestState> chest_states;
    std::vector<Card> cards;
    int experience = 0;
    int elo = 0;

    // Adds to the lists without clearing them, so use a new event for each snapshot.
    void Submit(source_type sourceType);
    void Fields(Record& record) const;
};

} // namespace Stonefray::Analytics::Events
