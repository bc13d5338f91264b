#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Stonefray {

class StonefrayUser;

/// The player's place on the season's track. Stars and the premium pass are items of the inventory.
class SeasonPass {
public:
    struct Reward {
        std::string ItemId;
        int Count = 0;
    };

    int WeekIndex = 0;
    int CurrentSeason = 0;
    /// Received and not shown yet.
    std::vector<Reward> PendingRewards;
    /// Set when a reward is an item; the screen that shows it clears this.
    bool HasUnseenCosmetics = false;

    explicit SeasonPass(StonefrayUser& user);

    bool HasPremium() const;
    int TotalStars() const;
    int CurrentTier() const { return TierForTotalStars(TotalStars()); }
    /// The stars gained within the current tier.
    int TierStars() const { return TierStarsForTotal(TotalStars()); }

    static int TierForTotalStars(int total);
    static int TierStarsForTotal(int total);

private:
    Ref<StonefrayUser> m_user;
};

} // namespace Stonefray
