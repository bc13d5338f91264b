#pragma once

#include "foundation/JsonSerializer.h"

namespace Stonefray {

class CardTable;

/// What it costs to raise a card by one level.
class CardEconomyTable {
public:
    /// By rarity name: the cost from level 1, from level 2 and so on.
    using CostTable = OrderedMap<std::string, std::vector<int>>;

    struct TableContent {
        CostTable upgrade_cost_gold;
        CostTable upgrade_cost_cards;
        OrderedMap<int, int> card_rarity;
        /// For the designers' reference; the card's row decides.
        OrderedMap<int, int> card_max_levels;
        JSON_FIELDS(upgrade_cost_gold, upgrade_cost_cards, card_rarity, card_max_levels);
    };

    JsonReport Load(std::string_view jsonString);
    /// Lets a card without a `card_rarity` entry be priced by the rarity of its row.
    void SetFallbackRarities(const CardTable& cards);
    const TableContent& Content() const { return m_content; }

    /// 0 for a card that is not owned, and past the last level that can be upgraded.
    int UpgradeCostGold(int cardId, int atLevel) const;
    int UpgradeCostCards(int cardId, int atLevel) const;
    int GetCardRarity(int cardId) const;

private:
    int GetUpgradeCost(int cardId, int atLevel, const CostTable& upgrade_cost) const;

    TableContent m_content;
    OrderedMap<int, int> m_fallbackRarities;
};

} // namespace Stonefray
