/*
 * Holds the settings of computer opponents in a table keyed by number, although each row stores
 * its id as text. Load asks a row for its key through Id, while LoadDictionary writes the key back
 * through SetId. The ranges are optional so that one left out of the data differs from one of zero
 * to zero.
 */
#pragma once

#include "data/tables/DataTable.h"

namespace Stonefray {

/// How one computer opponent plays; AI_Persona explains the fields.
struct PersonaRow {
    std::string persona_id;
    std::string name;
    int start_hp = 0;
    std::optional<FloatRange> move_snooze;
    std::optional<FloatRange> block_snooze;
    std::optional<FloatRange> unit_snooze;
    std::vector<int> lane_chance;
    int max_live_units = 0;
    int block_strategy = 0;
    std::optional<IntRange> card_level;
    std::optional<IntRange> magic_cards;
    std::vector<int> forced_deck;
    std::vector<int> forced_cards;
    float aggression = 0;
    int hurt_taunt_chance = 0;
    std::vector<int> hurt_taunts;
    int score_taunt_chance = 0;
    std::vector<int> score_taunts;
    JSON_FIELDS(persona_id, name, start_hp, move_snooze, block_snooze, unit_snooze, lane_chance, max_live_units,
                block_strategy, card_level, magic_cards, forced_deck, forced_cards, aggression, hurt_taunt_chance,
                hurt_taunts, score_taunt_chance, score_taunts);

    static constexpr std::string_view TableName = "AIPersonaTable";
    /// 0 if `persona_id` is not a number.
    int Id() const;
    void SetId(int id) { persona_id = std::to_string(id); }

    // Check this before dereferencing the ranges, as reading an empty optional is undefined
    // behaviour.
    bool HasAllRanges() const { return move_snooze && block_snooze && unit_snooze && card_level && magic_cards; }
};

class AIPersonaTable : public DataTable<PersonaRow, int> {
public:
    using Persona = PersonaRow;
};

} // namespace Stonefray
