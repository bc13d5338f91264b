#pragma once

#include "data/constants/Cards.h"
#include "engine/core/OrderedMap.h"
#include "foundation/Fixed64.h"
#include "foundation/JsonSerializer.h"

namespace Stonefray {

/// One of a card's numbers, at level 1, 2 and so on.
struct CardStat {
    std::vector<Fixed64> LevelValues;
    /// The card screens leave it out.
    bool IsHidden = false;
    JSON_FIELDS_AS("stat_values, hidden", LevelValues, IsHidden);

    /// The last value holds for every higher level, and the first for every lower one.
    Fixed64 AtLevel(int level, Fixed64 withoutValues) const;
};

class CardTable {
public:
    struct CardData {
        int card_id = 0;
        /// Released. Other cards are hidden from ordinary players.
        bool enabled = false;
        Constants::CardTypes card_type{};
        Constants::Rarity rarity{};
        /// In mana.
        int cost = 0;
        int max_level = 0;
        OrderedMap<std::string, CardStat> stats;
        JSON_FIELDS(card_id, enabled, card_type, rarity, cost, max_level, stats);
    };

    /// Adds and replaces rows; it removes none.
    JsonReport Load(std::string_view jsonString);
    /// As if this table had been loaded on top of the earlier one: its cards keep their places, and cards that only
    /// the earlier one lists stay.
    void LoadOnTopOf(const CardTable& earlier);

    const CardData* GetCard(int cardId) const { return m_cards.Find(cardId); }
    std::vector<int> CardIds() const { return m_cards.Keys(); }
    const OrderedMap<int, CardData>& Cards() const { return m_cards; }

private:
    OrderedMap<int, CardData> m_cards;
};

} // namespace Stonefray
