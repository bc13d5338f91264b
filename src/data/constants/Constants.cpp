/*
 * Builds and tests the few constants that need code: a season pass's item id, the challenges
 * without rewards and the rarity names.
 */
#include "data/constants/Cards.h"
#include "data/constants/Items.h"
#include "data/constants/Match.h"

#include <algorithm>

namespace Stonefray::Constants {

std::string SeasonPassItemId(int seasonNum) {
    return "season_pass_" + std::to_string(seasonNum);
}

bool IsNonRewardedChallenge(std::string_view shortCode) {
    return std::ranges::count(NonRewardedChallenges, shortCode) != 0;
}

std::string_view RarityString(int rarity) {
    // The number may come from outside the enum, so the default covers both Common and unknown
    // values.
    switch (static_cast<Rarity>(rarity)) {
    case Rarity::Rare: return "rare";
    case Rarity::Exotic: return "exotic";
    case Rarity::Legendary: return "legendary";
    default: return "common";
    }
}

} // namespace Stonefray::Constants
