/*
 * Looks cards up in the shipped card table, by type or by displayed name. The lookups share one
 * filter over the table, and the name search walks the ids that it gives.
 */
#include "support/ShippedCards.h"

#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Cards.h"
#include "data/tables/CardTable.h"
#include "engine/core/Localisation.h"

#include <gtest/gtest.h>

namespace Stonefray::ShippedCards {
namespace {

std::vector<int> Select(const auto& keep) {
    std::vector<int> ids;
    for (const auto& [id, card] : GlobalConfig::WithShippedTables().CardTable().Cards())
        if (keep(card.card_type))
            ids.push_back(id);
    return ids;
}

} // namespace

std::vector<int> Ids(std::optional<Constants::CardTypes> type) {
    // Without a type the first test is true and each card is kept.
    return Select([&](Constants::CardTypes cardType) { return !type || cardType == *type; });
}

std::vector<int> IdsExcept(Constants::CardTypes type) {
    return Select([&](Constants::CardTypes cardType) { return cardType != type; });
}

int Named(std::string_view name) {
    // A card without a text is passed over, and the first match in table order wins.
    for (const int id : Ids())
        if (const std::string* text = Localisation::Find(CardDetails::GetDisplayNameTerm(id)); text && *text == name)
            return id;
    // This failure does not stop the test, which goes on with 0.
    ADD_FAILURE() << "no shipped card is called " << name;
    return 0;
}

} // namespace Stonefray::ShippedCards
