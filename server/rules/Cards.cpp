/*
 * Validates decks and carries out the two card requests, changing decks and upgrading a card. Both
 * handlers reach RequireOwnedCard, so a card must be in the card table and in the account before
 * it is used. They edit the request's account in place, and put their checks ahead of the change
 * that depends on them.
 */
#include "server/rules/Cards.h"

#include "data/Identifiers.h"
#include "data/constants/Cards.h"
#include "data/constants/Items.h"
#include "data/tables/CardEconomyTable.h"
#include "data/tables/CardTable.h"
#include "data/tables/GameTables.h"
#include "server/rules/Economy.h"
#include "server/rules/Profile.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"

namespace Stonefray::Server {
namespace {

const CardTable::CardData& RequireOwnedCard(const Request& request, int cardId) {
    const CardTable::CardData* card = request.Tables().CardTable().GetCard(cardId);
    Require(card && request.account.Owns(cardId), "You don't own that card.");
    return *card;
}

} // namespace

void RequirePlayableDeck(const Request& request, std::vector<int> cardIds) {
    using namespace Constants;
    // Bounds the list before the loop below, whose count for each card grows with the square of
    // the length. Zeros still count here.
    Require(cardIds.size() <= DeckSizeUnits + DeckSizeBlocks, "That deck has too many cards.");
    std::erase(cardIds, 0);
    for (const int cardId : cardIds) {
        RequireOwnedCard(request, cardId);
        Require(std::ranges::count(cardIds, cardId) == 1, "A deck can hold a card only once.");
    }
    const auto units = std::ranges::count_if(cardIds, Identifiers::IsUnitCardLevelId);
    const auto blocks = std::ssize(cardIds) - units;
    // The first check saw only the total, so a deck of nothing but units could have passed it.
    // Whatever is not a unit counts as a block.
    Require(units <= DeckSizeUnits && blocks <= DeckSizeBlocks, "That deck has too many cards.");
    Require(units > HandSize && blocks > 0, "That deck has too few cards.");
}

void Rules::ChangeDeck(Request& request) {
    request.account.selectedDeck = request.Int("SelectedDeckIndex", 0, Constants::NumDeckSlots - 1);
    // Without "Decks" the request only selects a slot. Slots that it does not name keep their
    // cards.
    if (request.Has("Decks")) {
        for (const auto& [slot, cardIds] : request.Read<OrderedMap<int, std::vector<int>>>("Decks")) {
            Require(slot >= 0 && slot < Constants::NumDeckSlots, "There is no such deck.");
            RequirePlayableDeck(request, cardIds);
            request.account.decks.Set(slot, cardIds);
        }
    }
    request.scriptData["playerDecks"] = Profile::Decks(request.account);
}

void Rules::UpgradeCard(Request& request) {
    Account& account = request.account;
    const int cardId = request.Int("CardId");
    const int level = account.Count(cardId);
    // A card's level is its count in the inventory. At level 3 the costs are looked up for 3, and
    // the entry is then set to 4. Spare copies are held under the fragment id instead.
    Require(level < RequireOwnedCard(request, cardId).max_level, "That card is at its highest level.");

    const CardEconomyTable& costs = request.Tables().CardEconomyTable();
    Spend(account, Constants::CoinId, costs.UpgradeCostGold(cardId, level));
    SpendItem(account, Identifiers::CardLevelIdToCardFragmentId(cardId), costs.UpgradeCostCards(cardId, level),
              "You need more copies of that card.");
    account.inventory[std::to_string(cardId)] = level + 1;
}

} // namespace Stonefray::Server
