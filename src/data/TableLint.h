#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Stonefray {

class GlobalConfig;

/// What a match's commands can carry of a card, which its row must fit. The simulation's commands decide it, and this
/// layer lies below them, so the caller says.
struct CommandLimits {
    /// Ids of a card type run from the first of its range to this many after it.
    int cardsPerRange = 0;
    /// Both a unit's level and the mana a card costs.
    int maxLevelOrCost = 0;
};

/// Whether there is a sprite of that name. The picture finds sprites, and it lies above this layer, so the caller says.
using SpriteCheck = bool (*)(std::string_view name);

/// Checks the loaded tables against each other, against the rest of the content, and against what the code and the
/// wire format assume of them. Each mistake starts with its table's file.
std::vector<std::string> FindTableMistakes(GlobalConfig& config, const CommandLimits& limits, SpriteCheck spriteExists);

} // namespace Stonefray
