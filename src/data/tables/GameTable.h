#pragma once

#include "foundation/JsonSerializer.h"

namespace Stonefray {

/// The rules that hold for a whole account.
class GameTable {
public:
    struct Data {
        struct Mining {
            /// Seconds per point of stamina.
            int stamina_recharge_time = 0;
            /// Both by pickaxe level, from 0.
            std::vector<int> stamina_at_level;
            std::vector<int> stamina_upgrade_cost_at_level;
            JSON_FIELDS(stamina_recharge_time, stamina_at_level, stamina_upgrade_cost_at_level);

            int MaxStamina(int pickAxeLevel) const;
            /// The stamina, with its fraction, some time after it stood at `stored`.
            float StaminaAfter(int stored, std::int64_t seconds, int pickAxeLevel) const;
        };

        struct Season {
            /// Milliseconds since 1970.
            std::int64_t end_time = 0;
            int tier_goal_stars = 0;
            int daily_challenge_stars = 0;
            JSON_FIELDS(end_time, tier_goal_stars, daily_challenge_stars);
        };

        /// Mana blocks to collect for the reward chest.
        int special_brick_chest_progression = 0;
        /// How many chests may be unlocking at once.
        int chest_opening_limit = 0;
        /// The chests that wins bring, in turn.
        std::vector<int> chest_cycle;
        Mining mining;
        Season season;
        OrderedMap<std::string, std::string> store_urls;
        JSON_FIELDS(special_brick_chest_progression, chest_opening_limit, chest_cycle, mining, season, store_urls);
    };

    JsonReport Load(std::string_view jsonString);
    const Data& GameData() const { return m_GameData; }

private:
    Data m_GameData;
};

} // namespace Stonefray
