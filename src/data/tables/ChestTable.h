#pragma once

#include "foundation/JsonSerializer.h"

namespace Stonefray {

/// The chests' rows. ChestContents turns one into coins and cards.
class ChestTable {
public:
    struct ChestDetails {
        /// What a chest gives of something at a player's level.
        struct LeveledRange {
            struct Value {
                int min = 0, max = 0;
                bool operator==(const Value&) const = default;
            };
        };

        std::string chest_name;
        int chest_id = 0;
        int time_minutes = 0;
        bool free_to_skip = false;
        int base_num_cards = 0;
        /// Further cards per player level.
        float card_scale = 0;
        /// Each divides the chance of its rarity; 0 rules it out.
        int rare_factor = 0;
        int exotic_factor = 0;
        int legendary_factor = 0;
        int base_gold_per_hour = 0;
        /// Half the width of the coin range, as a fraction of its centre.
        float gold_range_percent = 0;
        /// Further coins per hour and player level.
        float gold_scale = 0;
        /// What every opening gives besides coins and cards: amounts by item id.
        OrderedMap<int, int> items;
        JSON_FIELDS(chest_name, chest_id, time_minutes, free_to_skip, base_num_cards, card_scale, rare_factor,
                    exotic_factor, legendary_factor, base_gold_per_hour, gold_range_percent, gold_scale, items);

        int Id() const { return chest_id; }
    };

    struct TableContent {
        int diamonds_per_hour = 0;
        OrderedMap<int, ChestDetails> chests;
        JSON_FIELDS(diamonds_per_hour, chests);
    };

    JsonReport Load(std::string_view jsonString);
    const TableContent& Content() const { return m_content; }
    const ChestDetails* GetRow(int id) const { return m_content.chests.Find(id); }

    /// The gems that open a chest with this much of its time left.
    int CostToOpenNow(int chestId, double secondsLeft) const;

private:
    TableContent m_content;
};

} // namespace Stonefray
