/*
 * Defines two tables that load differently. Arenas are separate rows keyed by arena_id, with
 * loading and lookup inherited from DataTable. The reward track is one record holding all its
 * rewards, which a successful Load replaces as a whole.
 */
#pragma once

// The arenas, and the track of rewards that arena experience unlocks.

#include "data/tables/DataTable.h"

namespace Stonefray {

struct ArenaRow {
    struct CurrencyAmount {
        int coins = 0;
        int gems = 0;
        JSON_FIELDS(coins, gems);
    };
    using MinMax = IntRange;

    int arena_id = 0;
    std::string asset_path;
    int sort = 0;
    int complete_requirement = 0;
    CurrencyAmount entry_cost_currency;
    CurrencyAmount win_reward_currency;
    MinMax win_arena_xp;
    MinMax lose_arena_xp;
    std::vector<int> card_unlocks;
    bool is_hidden = false;
    JSON_FIELDS(arena_id, asset_path, sort, complete_requirement, entry_cost_currency, win_reward_currency,
                win_arena_xp, lose_arena_xp, card_unlocks, is_hidden);

    static constexpr std::string_view TableName = "ArenaTable";
    int Id() const { return arena_id; }
    void SetId(int id) { arena_id = id; }
};

class ArenaTable : public DataTable<ArenaRow, int> {
public:
    using Row = ArenaRow;
};

struct ArenaProgressionReward {
    int id = 0;
    int req_xp = 0;
    /// The id of a card, an item or a chest, in decimal.
    std::string item;
    int qty = 0;
    JSON_FIELDS(id, req_xp, item, qty);
};

class ArenaProgressionTable {
public:
    using Reward = ArenaProgressionReward;

    struct Data {
        int id = 0;
        // Load does not copy the key into the reward's own id, unlike DataTable's LoadDictionary.
        OrderedMap<int, Reward> rewards;
        JSON_FIELDS(id, rewards);
    };

    JsonReport Load(std::string_view jsonString);
    // The reference stays valid across a Load and then shows the new track, but pointers to single
    // rewards do not survive it.
    const Data& ArenaProgression() const { return m_ArenaProgression; }
    int MaxArenaXP() const;

private:
    Data m_ArenaProgression;
};

} // namespace Stonefray
