#pragma once

#include "engine/core/Named.h"

#include <vector>

namespace Stonefray {

class Sprite;

/// Player levels by the loaded configuration. ExpTable has the rules.
namespace PlayerXP {

int PrestigeLevel();
inline int MaxLevel() {
    return PrestigeLevel();
}
int AdditionalLevelXP();

int GetLevelForExp(int exp);
int GetCumulativeExpForLevel(int level);
int GetTotalExpToNextLevel(int currentLevel);
int GetCurrentLevelXP(int totalXP);
int GetDisplayLevel(int forLevelRaw);
int GetPrestigeLevel(int forLevelRaw);
Named<Sprite> GetPrestigeBadge(int forLevelRaw);

/// Without the cards that are hidden from this player.
std::vector<int> GetCardsUnlockedAtLevel(int level);
int GetCardUnlockAtLevel(int cardId);

/// Logs how the first 200 levels are displayed.
void Test();

} // namespace PlayerXP

} // namespace Stonefray
