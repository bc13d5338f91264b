#pragma once

#include "data/constants/Cards.h"

#include <optional>
#include <string_view>
#include <vector>

/// The cards that the content ships, read from its card table, so that tests grow with the content and name a card as
/// a player does rather than by a number.
namespace Stonefray::ShippedCards {

/// In the table's order; with a type, only the cards of that type.
std::vector<int> Ids(std::optional<Constants::CardTypes> type = std::nullopt);
std::vector<int> IdsExcept(Constants::CardTypes type);
/// The card of that name in the game's texts. Fails the test and gives 0 if there is none.
int Named(std::string_view name);

} // namespace Stonefray::ShippedCards
