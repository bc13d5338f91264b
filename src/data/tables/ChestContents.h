#pragma once

#include "data/constants/Cards.h"
#include "data/tables/ChestTable.h"
#include "data/tables/ExpTable.h"

namespace Stonefray {

/// What a chest holds for a player of some level: the screens promise these numbers and the server pays them.
/// They are worked out in single precision, so that both round alike.
class ChestContents {
public:
    /// A chest without a row holds nothing. The experience table must outlive this.
    ChestContents(const ChestTable::ChestDetails* data, const ExpTable& levels);

    using LeveledRange = ChestTable::ChestDetails::LeveledRange;

    bool FreeToSkip() const { return m_data.free_to_skip; }
    /// Only "coins" has a range. It grows with the chest's whole hours.
    LeveledRange::Value CurrencyRewardRange(std::string_view currencyCode, int atLevel) const;
    int TotalCardCount(int atLevel) const;
    /// What every opening gives besides coins and cards, such as rough gems: amounts by item id, at any level.
    const OrderedMap<int, int>& FixedItems() const { return m_data.items; }

    /// The expected number of cards of a rarity: the whole part is guaranteed, the fraction is the chance of one more.
    float GetCardChance(int atLevel, Constants::Rarity rarity) const;
    int MinCardsOfRarity(int atLevel, Constants::Rarity rarity) const;
    float ChanceExtraCardOfRarity(int atLevel, Constants::Rarity rarity) const;
    int RarityFactor(Constants::Rarity forRarity) const;

    static float GetCardChance(int cardsInChest, int numCardsOfRarityInPool, int numCommonCardsInPool,
                               int rarityFactor);

private:
    /// Levels past the first prestige cycle count as its last.
    float ScalingLevel(int atLevel) const;

    ChestTable::ChestDetails m_data;
    const ExpTable* m_levels;
};

} // namespace Stonefray
