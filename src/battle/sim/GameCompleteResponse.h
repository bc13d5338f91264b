#pragma once

#include "data/profile/PlayerRewardUpdate.h"
#include "engine/core/OrderedMap.h"

namespace Stonefray {

/// What the backend granted for a finished match, which the battle's results show.
struct GameCompleteResponse {
    PlayerRewardUpdate Reward;
    /// Experience by its source.
    OrderedMap<std::string, int> PlayerXPRewards;
    /// By player id.
    OrderedMap<std::string, int> NewPlayerSkillRating;

    int TotalXPEarned() const {
        int total = 0;
        for (const auto& [source, xp] : PlayerXPRewards)
            total += xp;
        return total;
    }
};

} // namespace Stonefray
