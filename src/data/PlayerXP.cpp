/*
 * Answers questions about levels and experience from the loaded ExpTable, which is fetched again
 * for each call rather than kept, so a newly loaded bundle takes effect at once. Badges and card
 * unlocks also draw on GlobalConfig.
 */
#include "data/PlayerXP.h"

#include "data/GlobalConfig.h"
#include "data/tables/ExpTable.h"
#include "engine/core/Log.h"

namespace Stonefray::PlayerXP {

namespace {
const ExpTable& Levels() {
    return GlobalConfig::Instance()->ExpTable();
}
} // namespace

int PrestigeLevel() {
    return Levels().PrestigeLevel();
}

int AdditionalLevelXP() {
    return Levels().AdditionalLevelXP();
}

int GetLevelForExp(int exp) {
    return Levels().GetLevelForExp(exp);
}

int GetCumulativeExpForLevel(int level) {
    return Levels().GetCumulativeExpForLevel(level);
}

int GetTotalExpToNextLevel(int currentLevel) {
    return Levels().GetTotalExpToNextLevel(currentLevel);
}

int GetCurrentLevelXP(int totalXP) {
    return Levels().GetCurrentLevelXP(totalXP);
}

int GetDisplayLevel(int forLevelRaw) {
    return Levels().GetDisplayLevel(forLevelRaw);
}

int GetPrestigeLevel(int forLevelRaw) {
    return Levels().GetPrestigeLevel(forLevelRaw);
}

int GetCardUnlockAtLevel(int cardId) {
    return Levels().GetCardUnlockAtLevel(cardId);
}

Named<Sprite> GetPrestigeBadge(int forLevelRaw) {
    const std::vector<Named<Sprite>>& badges = GlobalConfig::Instance()->PrestigeSprites;
    // Without this, the upper bound of the clamp below would be -1, under its lower bound of 0.
    if (badges.empty())
        return {};
    // Counts beyond the list keep the last badge: with 4 badges, a prestige of 6 is clamped to
    // index 3.
    return badges[std::clamp(GetPrestigeLevel(forLevelRaw), 0, static_cast<int>(badges.size()) - 1)];
}

std::vector<int> GetCardsUnlockedAtLevel(int level) {
    // A copy, so that the erasing below leaves the table as it was loaded.
    std::vector<int> cards = Levels().ExpData().card_unlocks.ValueOr(level);
    std::erase_if(cards, [](int cardId) { return !GlobalConfig::Instance()->GetCardDetails(cardId); });
    return cards;
}

void Test() {
    for (int level = 1; level <= 200; ++level)
        Log::Info("Level: {}, display: {} - prestige: {}", level, GetDisplayLevel(level), GetPrestigeLevel(level));
}

} // namespace Stonefray::PlayerXP
