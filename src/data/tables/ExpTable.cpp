/*
 * Converts experience to levels and back, and gathers the cards that levels bring. Load fills one
 * table, which the other methods only read. Past the last listed start, levels go on in steps of
 * the last gap, and such a raw level splits into a prestige count and a display level.
 */
#include "data/tables/ExpTable.h"

#include "data/constants/Cards.h"
#include "data/tables/DataTable.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Stonefray {

JsonReport ExpTable::Load(std::string_view jsonString) {
    return LoadTableContent("ExpTable", jsonString, m_ExpData);
}

// Starts of 0, 100 and 250 give 150. With fewer than two there is no gap, and the 0 keeps
// GetLevelForExp from dividing by it.
int ExpTable::AdditionalLevelXP() const {
    const std::vector<int>& starts = m_ExpData.player_exp_requirements;
    return starts.size() < 2 ? 0 : starts.back() - starts[starts.size() - 2];
}

int ExpTable::GetLevelForExp(int exp) const {
    const std::vector<int>& starts = m_ExpData.player_exp_requirements;
    if (AdditionalLevelXP() > 0 && exp > starts.back())
        return PrestigeLevel() + (exp - starts.back()) / AdditionalLevelXP();
    // The starts must ascend: the number at or below exp is the level, so with 0, 100 and 250, exp
    // 100 gives 2.
    const auto firstAbove = std::ranges::find_if(starts, [&](int start) { return start > exp; });
    return static_cast<int>(firstAbove - starts.begin());
}

int ExpTable::GetCumulativeExpForLevel(int level) const {
    const std::vector<int>& starts = m_ExpData.player_exp_requirements;
    if (starts.empty())
        return 0;
    if (level <= 0) {
        Log::Error("level is 1 based");
        level = 1;
    }
    if (level <= PrestigeLevel())
        return starts[level - 1];
    // With starts 0, 100 and 250, level 4 gives 250 + 1 * 150 = 400. The double keeps the product
    // from overflowing an int.
    return TruncateToInt(starts.back() + static_cast<double>(level - PrestigeLevel()) * AdditionalLevelXP());
}

int ExpTable::GetTotalExpToNextLevel(int currentLevel) const {
    if (currentLevel <= 0)
        return 0;
    if (currentLevel >= PrestigeLevel())
        return AdditionalLevelXP();
    const std::vector<int>& starts = m_ExpData.player_exp_requirements;
    return starts[currentLevel] - starts[currentLevel - 1];
}

int ExpTable::GetCurrentLevelXP(int totalXP) const {
    return totalXP - GetCumulativeExpForLevel(GetLevelForExp(totalXP));
}

int ExpTable::GetDisplayLevel(int forLevelRaw) const {
    if (PrestigeLevel() == 0)
        return 0;
    // In a cycle of 3, raw level 3 leaves 0 and shows as 3, while 4 shows as 1.
    const int level = forLevelRaw % PrestigeLevel();
    return level == 0 ? PrestigeLevel() : level;
}

int ExpTable::GetPrestigeLevel(int forLevelRaw) const {
    // Taking 1 off first keeps raw level 3 of a 3-level cycle at 0; level 4 gives 1.
    return PrestigeLevel() == 0 ? 0 : (forLevelRaw - 1) / PrestigeLevel();
}

int ExpTable::GetCardUnlockAtLevel(int cardId) const {
    for (const auto& [level, cards] : m_ExpData.card_unlocks)
        if (std::ranges::count(cards, cardId) != 0)
            return level;
    return 0;
}

std::vector<int> ExpTable::GetCardPool(int atPlayerLevel, Constants::Rarity rarity) const {
    // With 3 levels listed, a player at level 5 draws from levels 1 and 2.
    const int lastLevel = std::max(1, std::min(atPlayerLevel, PrestigeLevel() - 1));
    std::vector<int> pool;
    for (const auto& [level, byRarity] : m_ExpData.card_pools) {
        const std::vector<int>* cards = byRarity.Find(static_cast<int>(rarity));
        if (cards && level >= 1 && level <= lastLevel)
            pool.insert(pool.end(), cards->begin(), cards->end());
    }
    return pool;
}

int ExpTable::GetPoolSizeForRarity(int atPlayerLevel, Constants::Rarity rarity) const {
    return static_cast<int>(GetCardPool(atPlayerLevel, rarity).size());
}

} // namespace Stonefray
