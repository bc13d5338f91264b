#pragma once

#include "foundation/JsonSerializer.h"

namespace Stonefray {

/// What the server makes mines from. The client's own map comes with the profile.
class MiningTable {
public:
    struct Data {
        struct Reward {
            std::string name;
            int amount = 0;
            JSON_FIELDS(name, amount);
        };

        struct Block {
            Reward reward;
            int spawn_chance = 0;
            int stamina_cost = 0;
            JSON_FIELDS(reward, spawn_chance, stamina_cost);
        };

        int map_id = 9000;
        int width = -1;
        int depth = -1;
        int reset_time_hours = -1;
        OrderedMap<int, Block> block_types;
        JSON_FIELDS(map_id, width, depth, reset_time_hours, block_types);
    };

    std::optional<Data> MiningData;

    JsonReport Load(std::string_view jsonString);
};

} // namespace Stonefray
