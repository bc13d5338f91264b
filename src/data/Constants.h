#pragma once

// The numbers and names that the game's rules share.

#include <array>
#include <string>
#include <string_view>

namespace Stonefray::Constants {

enum class CardTypes { Unit, Magic, Building, Block };
/// A match's result for the local player.
enum class Result { Win, Lose, Draw };
enum class Rarity { Common, Rare, Exotic, Legendary };

constexpr int HandSize = 4;
/// The hand slot that stands for the block formation.
constexpr int BlockCardSlot = -2;
constexpr int DeckSizeUnits = 8;
constexpr int DeckSizeBlocks = 3;
constexpr int NumDeckSlots = 6;
constexpr int NumChestSlots = 4;
/// What a deck slot holds until the player edits it. Every account owns these cards.
constexpr std::array<int, 9> DefaultDeck{1001, 1002, 1005, 1007, 1008, 1011, 1501, 1502, 1507};

constexpr int NormalBlockInventoryId = 2000;
/// Counts the mana blocks collected towards the reward chest.
constexpr int ManaBlockInventoryId = 2999;
constexpr int NormalBlockId = 1500;
constexpr int StoneBlockId = 1504;
constexpr int EggBlockId = 1505;
constexpr int ManaBlockId = 1506;

constexpr int FreeChestId = 4000;
constexpr int RewardChestId = 4001;
constexpr int QuestChestId = 4005;
constexpr int TutorialChestId = 4998;

constexpr int Tutorial_ArenaId = 2100;
constexpr int DefaultAvatarId = 2117;
constexpr int DefaultAvatarBorderId = 2146;
constexpr int DefaultBannerId = 2174;
constexpr int DovetuskTrainerTitleId = 2136;

constexpr int CreateGuildCostGold = 2500;
constexpr int RequiredQuestPointsForChest = 100;
constexpr int GuildInvite_Open = 0;
constexpr int GuildInvite_Closed = 1;
constexpr int GuildInvite_InviteOnly = 2;

constexpr char SeasonStarItemId[] = "season_star";
constexpr char PremiumSeasonStarItemId[] = "season_star_premium";
constexpr char PlayerLevelId[] = "player_level";
constexpr char CoinId[] = "coins";
constexpr char GemsId[] = "gems";
constexpr char QuestPointsId[] = "quest_points";
constexpr char MineStaminaId[] = "mine_stamina";
constexpr char Tutorial_ForcedGamesComplete[] = "force_tutorial_game_complete";
constexpr char GameplaySceneName[] = "scn_Gameplay";
constexpr char FrontEndSceneName[] = "Frontend/scn_FrontEnd";
constexpr char EditModeServicesTag[] = "EditModeServices";
constexpr char ItemTag_Unreleased[] = "unreleased";
constexpr char GuildRole_Member[] = "member";
constexpr char GuildRole_Elder[] = "elder";
constexpr char GuildRole_CoLeader[] = "coleader";
constexpr char GuildRole_Leader[] = "leader";
constexpr char GuildRole_None[] = "none";
constexpr char GameMode_Tutorial[] = "tutorial";
constexpr char OfferCategory_SpecialOffer[] = "SpecialOffer";
constexpr char OfferCategory_DailyDeal[] = "DailyDeal";
constexpr char DefaultDisplayName[] = "Warrior";

constexpr std::array<std::string_view, 1> NonRewardedChallenges{"FriendMatch"};
constexpr std::array<std::string_view, 5> GemColourNames{"amethyst", "citrine", "emerald", "ruby", "sapphire"};
/// Lowest rank first.
constexpr std::array<std::string_view, 4> GuildRole_Order{GuildRole_Member, GuildRole_Elder, GuildRole_CoLeader,
                                                          GuildRole_Leader};

/// The text item that marks a bought season pass.
std::string SeasonPassItemId(int seasonNum);
bool IsNonRewardedChallenge(std::string_view shortCode);
/// "common" also for a value that is no rarity.
std::string_view RarityString(int rarity);

} // namespace Stonefray::Constants
