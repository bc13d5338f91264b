/*
 * Works out the premium state and tier from the user's inventory on each call, so nothing here
 * needs updating when stars arrive.
 */
#include "data/profile/SeasonPass.h"

#include "data/GlobalConfig.h"
#include "data/constants/Items.h"
#include "data/profile/StonefrayUser.h"

namespace Stonefray {

SeasonPass::SeasonPass(StonefrayUser& user) : m_user(&user) {}

bool SeasonPass::HasPremium() const {
    // The pass item depends on the season, so CurrentSeason must be set first.
    return m_user->GetInventoryItemCount(Constants::SeasonPassItemId(CurrentSeason)) > 0;
}

int SeasonPass::TotalStars() const {
    return m_user->GetInventoryItemCount(Constants::SeasonStarItemId);
}

int SeasonPass::TierForTotalStars(int total) {
    const int starsPerTier = GlobalConfig::Instance()->SeasonTierGoalStars();
    // At 10 stars per tier, 37 stars give tier 3, and TierStarsForTotal gives the remaining 7. A
    // goal of 0 would divide by zero, so both return 0.
    return starsPerTier > 0 && total > 0 ? total / starsPerTier : 0;
}

int SeasonPass::TierStarsForTotal(int total) {
    const int starsPerTier = GlobalConfig::Instance()->SeasonTierGoalStars();
    return starsPerTier > 0 && total > 0 ? total % starsPerTier : 0;
}

} // namespace Stonefray
