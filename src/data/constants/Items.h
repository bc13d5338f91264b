#pragma once

// The ids of the currencies, chests and other items that the economy names in code.

#include <array>
#include <string>
#include <string_view>

namespace Stonefray::Constants {

constexpr int NormalBlockInventoryId = 2000;
/// Counts the mana blocks collected towards the reward chest.
constexpr int ManaBlockInventoryId = 2999;

constexpr int NumChestSlots = 4;
constexpr int FreeChestId = 4000;
constexpr int RewardChestId = 4001;
constexpr int QuestChestId = 4005;
constexpr int TutorialChestId = 4998;
constexpr int RequiredQuestPointsForChest = 100;

constexpr char SeasonStarItemId[] = "season_star";
constexpr char PremiumSeasonStarItemId[] = "season_star_premium";
constexpr char PlayerLevelId[] = "player_level";
constexpr char CoinId[] = "coins";
constexpr char GemsId[] = "gems";
constexpr char QuestPointsId[] = "quest_points";
constexpr char MineStaminaId[] = "mine_stamina";
constexpr char ItemTag_Unreleased[] = "unreleased";
constexpr char OfferCategory_SpecialOffer[] = "SpecialOffer";
constexpr char OfferCategory_DailyDeal[] = "DailyDeal";

constexpr std::array<std::string_view, 5> GemColourNames{"amethyst", "citrine", "emerald", "ruby", "sapphire"};

/// The text item that marks a bought season pass.
std::string SeasonPassItemId(int seasonNum);

} // namespace Stonefray::Constants
