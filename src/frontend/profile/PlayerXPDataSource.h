/*
 * Turns a list of card ids into an array that the interface can bind to, populating each entry
 * from its id.
 */
#pragma once

#include "ui/binding/CardDataSource.h"

namespace Stonefray {

/// What a new level brings.
struct PlayerXPDataSource : DataSource<PlayerXPDataSource> {
    using UnlockedCard = CardValues;

    void PopulateUnlockedCards(const std::vector<int>& cardIds) {
        UnlockedCards.SetFrom(cardIds, [](UnlockedCard& card, int id) { card.Populate(id, 0); });
    }

    DataArray<UnlockedCard> UnlockedCards;

    DESCRIBE(PlayerXPDataSource, IDataSource, UnlockedCards);
};

} // namespace Stonefray
