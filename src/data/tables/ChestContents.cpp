/*
 * Works out a chest's coins and cards from its row and the player's level. The level is capped by
 * ScalingLevel before it scales either amount. Card chances combine the total card count with the
 * pool sizes from the experience table, and the guaranteed and extra cards are the two parts of
 * that one number.
 */
#include "data/tables/ChestContents.h"

#include "data/constants/Cards.h"
#include "data/constants/Items.h"
#include "engine/core/Math.h"

#include <cmath>

namespace Stonefray {

using Constants::Rarity;

// The row is copied, with a null one becoming all zeros, but the experience table is only pointed
// to.
ChestContents::ChestContents(const ChestTable::ChestDetails* data, const ExpTable& levels)
    : m_data(data ? *data : ChestTable::ChestDetails{}), m_levels(&levels) {}

float ChestContents::ScalingLevel(int atLevel) const {
    return static_cast<float>(std::min(atLevel, m_levels->PrestigeLevel()));
}

ChestContents::LeveledRange::Value ChestContents::CurrencyRewardRange(std::string_view currencyCode,
                                                                      int atLevel) const {
    if (currencyCode != Constants::CoinId)
        return {};
    // Integer division drops the part hour, so 90 minutes pay as one.
    const int hours = m_data.time_minutes / 60;
    const float perHour = m_data.gold_scale * ScalingLevel(atLevel) + static_cast<float>(m_data.base_gold_per_hour);
    const float centre = std::floor(perHour * static_cast<float>(hours));
    const float spread = centre * m_data.gold_range_percent;
    // Rounds outwards. Three hours at 20 coins give a centre of 60; a gold_range_percent of 0.25
    // then gives 45 to 75.
    return {FloorToInt(centre - spread), CeilToInt(centre + spread)};
}

int ChestContents::TotalCardCount(int atLevel) const {
    return FloorToInt(m_data.card_scale * ScalingLevel(atLevel) + static_cast<float>(m_data.base_num_cards));
}

float ChestContents::GetCardChance(int atLevel, Rarity rarity) const {
    return GetCardChance(TotalCardCount(atLevel), m_levels->GetPoolSizeForRarity(atLevel, rarity),
                         m_levels->GetPoolSizeForRarity(atLevel, Rarity::Common), RarityFactor(rarity));
}

int ChestContents::MinCardsOfRarity(int atLevel, Rarity rarity) const {
    return FloorToInt(GetCardChance(atLevel, rarity));
}

float ChestContents::ChanceExtraCardOfRarity(int atLevel, Rarity rarity) const {
    const float chance = GetCardChance(atLevel, rarity);
    return chance - std::floor(chance);
}

// Common cards land on the default of 1, so their expected number is the full card count.
int ChestContents::RarityFactor(Rarity forRarity) const {
    switch (forRarity) {
    case Rarity::Rare: return m_data.rare_factor;
    case Rarity::Exotic: return m_data.exotic_factor;
    case Rarity::Legendary: return m_data.legendary_factor;
    default: return 1;
    }
}

float ChestContents::GetCardChance(int cardsInChest, int numCardsOfRarityInPool, int numCommonCardsInPool,
                                   int rarityFactor) {
    // Avoids dividing by zero, and lets a factor of 0 rule a rarity out.
    if (rarityFactor == 0 || numCommonCardsInPool == 0)
        return 0;
    // With 30 cards, a pool of 20 against 40 common ones and a factor of 4, this is 3.75: three
    // cards for sure and a 0.75 chance of a fourth.
    return static_cast<float>(numCardsOfRarityInPool) * static_cast<float>(cardsInChest) /
           static_cast<float>(numCommonCardsInPool) / static_cast<float>(rarityFactor);
}

} // namespace Stonefray
