/*
 * Reports what the player does with cards and decks, and takes snapshots of the collection. The
 * deck and inventory Submit methods copy what they need out of the local StonefrayUser during the
 * call, so the profile must already hold the state to be reported. The Fields methods of the card
 * and deck events attach range rules to ids, slots and levels, while the inventory snapshot goes
 * out without rules.
 */
#include "services/analytics/events/CardEvents.h"

#include "data/Identifiers.h"
#include "data/constants/Items.h"
#include "data/profile/StonefrayUser.h"
#include "services/analytics/Service.h"
#include "services/analytics/Utils.h"

namespace Stonefray::Analytics::Events {

using namespace Quillmark::Analytics::FieldRules;

namespace {

// One rule for card ids in the card and deck events, which neither a null nor a 0 meets.
constexpr auto CardId = RequiredWithin(1000, 1999);
constexpr auto DeckSlot = RequiredWithin(0, 6);

std::string StateName(StonefrayUser::ChestSlotState state) {
    // The names stand in the order of the enumerators' values, so 3 gives "ReadyToOpen" and then
    // "ready_to_open". A new state needs its name here as well, since at throws std::out_of_range
    // for a value past the list.
    constexpr std::array names{"Empty", "Locked", "Unlocking", "ReadyToOpen"};
    return Utils::UpperCamelToUnderscores(names.at(static_cast<size_t>(state)));
}

// A card's level is its inventory count. Places holding 1001, 0 and 1005, with counts of 3 and 5
// for the two cards, give {1001, 3} and {1005, 5}. A deck without cards gives an empty list, not
// null.
std::vector<DeckCard> CardsInDeck(int deckSlot) {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    std::vector<DeckCard> cards;
    for (const int id : user.GetDeckCards(deckSlot))
        // An empty place is no card, and would get the whole event refused.
        if (id != 0)
            cards.push_back({id, user.GetInventoryItemCount(id)});
    return cards;
}

} // namespace

void card_management::Submit(event_type eventType, int cardId) {
    type = EnumName(eventType);
    card_id = cardId;
    Service::Submit(*this);
}

void card_management::Fields(Record& record) const {
    record.Add("type", type, Required).Add("card_id", card_id, CardId);
    base_event::Fields(record);
}

void DeckCard::Fields(Record& record) const {
    record.Add("id", id, CardId).Add("level", level, RequiredWithin(0, 100));
}

void deck_change::Submit(result_type type, int deckSlot) {
    deck_index = deckSlot;
    result = EnumName(type);
    // The cards come from the profile, not the caller, so a saved deck has to be stored there
    // before it is reported.
    cards = CardsInDeck(deckSlot);
    Service::Submit(*this);
}

void deck_change::Fields(Record& record) const {
    record.Add("deck_index", deck_index, DeckSlot).Add("result", result, Required).Add("cards", cards, Required);
    base_event::Fields(record);
}

void deck_management::Submit(result_type type, int deckSlot) {
    deck_slot = deckSlot;
    result = EnumName(type);
    cards = CardsInDeck(deckSlot);
    Service::Submit(*this);
}

void deck_management::Fields(Record& record) const {
    record.Add("deck_slot", deck_slot, DeckSlot).Add("result", result, Required).Add("cards", cards, Required);
    base_event::Fields(record);
}

void inventory::Submit(source_type sourceType) {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    source = EnumName(sourceType);
    wins = user.WinCount;
    draws = user.DrawCount;
    losses = user.LoseCount;
    coin_balance = user.CoinBalance();
    gem_balance = user.GemBalance();
    current_arena_exp = user.ArenaXP;
    experience = user.CurrentPlayerXP;
    // The cast drops any fraction, so a rating of 1203.7 would be sent as 1203.
    elo = static_cast<int>(user.SkillRating);

    // Cards and other items part here, and an id with a count of 0 is left out of both lists. For
    // a card-level id the count is the level: 7 becomes card_level 7, where another item would
    // have quantity 7.
    for (const int id : user.GetAllInventoryItems()) {
        const int count = user.GetInventoryItemCount(id);
        if (count != 0 && Identifiers::IsCardLevelId(id))
            cards.push_back({id, count});
        else if (count != 0)
            inventory_items.push_back({id, count});
    }
    // Empty slots are listed too, so one call adds NumChestSlots entries.
    for (int slot = 0; slot < Constants::NumChestSlots; ++slot)
        chest_states.push_back({slot, user.GetChestIdInSlot(slot), StateName(user.GetChestSlotState(slot))});
    Service::Submit(*this);
}

void inventory::Fields(Record& record) const {
    record.Add("source", source)
        .Add("wins", wins)
        .Add("draws", draws)
        .Add("losses", losses)
        .Add("coin_balance", coin_balance)
        .Add("gem_balance", gem_balance)
        .Add("current_arena", current_arena)
        .Add("current_arena_exp", current_arena_exp)
        .Add("inventory_items", inventory_items)
        .Add("chest_states", chest_states)
        .Add("cards", cards)
        .Add("experience", experience)
        .Add("elo", elo);
    base_event::Fields(record);
}

void inventory::InventoryItem::Fields(Record& record) const {
    record.Add("item_id", item_id).Add("quantity", quantity);
}

void inventory::ChestState::Fields(Record& record) const {
    record.Add("slot_index", slot_index).Add("chest_id", chest_id).Add("state", state);
}

void inventory::Card::Fields(Record& record) const {
    record.Add("card_id", card_id).Add("card_level", card_level);
}

} // namespace Stonefray::Analytics::Events
