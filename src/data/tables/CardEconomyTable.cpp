/*
 * Prices card upgrades in gold and in cards. Both costs go through GetUpgradeCost, which finds the
 * card's rarity, then the cost list under that rarity's name, then the entry for the level.
 */
#include "data/tables/CardEconomyTable.h"

#include "data/constants/Cards.h"
#include "data/tables/CardTable.h"
#include "data/tables/DataTable.h"
#include "engine/core/Log.h"

namespace Stonefray {

JsonReport CardEconomyTable::Load(std::string_view jsonString) {
    return LoadTableContent("CardEconomyTable", jsonString, m_content);
}

// Kept apart from the loaded content, so a later Load does not wipe these rarities.
void CardEconomyTable::SetFallbackRarities(const CardTable& cards) {
    for (const auto& [id, card] : cards.Cards())
        m_fallbackRarities.Set(id, static_cast<int>(card.rarity));
}

int CardEconomyTable::UpgradeCostGold(int cardId, int atLevel) const {
    return GetUpgradeCost(cardId, atLevel, m_content.upgrade_cost_gold);
}

int CardEconomyTable::UpgradeCostCards(int cardId, int atLevel) const {
    return GetUpgradeCost(cardId, atLevel, m_content.upgrade_cost_cards);
}

// The table's own entry wins over the card's row.
int CardEconomyTable::GetCardRarity(int cardId) const {
    return m_content.card_rarity.ValueOr(cardId, m_fallbackRarities.ValueOr(cardId));
}

int CardEconomyTable::GetUpgradeCost(int cardId, int atLevel, const CostTable& upgrade_cost) const {
    // A card that is not owned leaves here, before the checks that log errors.
    if (atLevel == 0)
        return 0;
    const std::string_view rarity = Constants::RarityString(GetCardRarity(cardId));
    const std::vector<int>* costs = upgrade_cost.Find(rarity);
    if (upgrade_cost.empty())
        Log::Error("Missing upgrade_cost");
    else if (!costs)
        Log::Error("upgrade_cost is missing rarity: {}", rarity);
    else if (atLevel < 0)
        Log::Error("atLevelIndex under 0 in GetUpgradeCost - atLevel is 1 based.");
    else if (atLevel <= std::ssize(*costs))
        return (*costs)[atLevel - 1];
    return 0;
}

} // namespace Stonefray
