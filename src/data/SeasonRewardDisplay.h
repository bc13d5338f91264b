#pragma once

#include "engine/core/Named.h"

#include <string>

namespace Stonefray {

class Sprite;
struct ItemRow;

/// How the season's track presents a reward, whose id is a currency, a number in decimal or a text item.
namespace SeasonRewardDisplay {

int GetRarity(std::string_view itemId);
std::string GetNameTerm(std::string_view forItemId);
/// Translated: "1,500 Coins", "Oak Chest", "Rare Avatar".
std::string GetTypeDisplayString(std::string_view itemId, int count);
Named<Sprite> GetTypePreviewIcon(std::string_view itemId, int itemIdInt, const ItemRow* itemDetails);

} // namespace SeasonRewardDisplay

} // namespace Stonefray
