// The designers' tables, as a game takes them from whatever server it reaches. The first byte chooses the table
// that the rest replaces, in the order of the bundle's file names; the others are the shipped ones, so that a
// damaged table meets sound neighbours. What loads must then answer the lookups that the game and the server make
// before they play. Only the one table is read anew, since reading all of them would cost a hundred times more;
// the bundle's target reads them all.

#include "FuzzInput.h"
#include "data/constants/Cards.h"
#include "data/tables/AIPersonaTable.h"
#include "data/tables/ArenaTable.h"
#include "data/tables/CardEconomyTable.h"
#include "data/tables/CardTable.h"
#include "data/tables/ChestContents.h"
#include "data/tables/ChestTable.h"
#include "data/tables/ExpTable.h"
#include "data/tables/GameModesTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/GameTables.h"
#include "data/tables/ItemTable.h"
#include "data/tables/MiningTable.h"
#include "data/tables/OffersTable.h"
#include "data/tables/RecipeTable.h"
#include "data/tables/SeasonTables.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <optional>
#include <type_traits>

using namespace Stonefray;

namespace {

std::optional<GameTables> s_Shipped;

/// The table of each of GameTables::FileNames.
template <class Visit>
void WithTable(GameTables& tables, std::size_t index, Visit&& visit) {
    switch (index) {
    case 0: return visit(tables.CardTable());
    case 1: return visit(tables.CardEconomyTable());
    case 2: return visit(tables.ItemTable());
    case 3: return visit(tables.GameTable());
    case 4: return visit(tables.ChestTable());
    case 5: return visit(tables.OffersTable());
    case 6: return visit(tables.MiningTable());
    case 7: return visit(tables.ExpTable());
    case 8: return visit(tables.AIPersonaTable());
    case 9: return visit(tables.SeasonChallengesTable());
    case 10: return visit(tables.SeasonRewardsTable());
    case 11: return visit(tables.GameModesTable());
    case 12: return visit(tables.ArenaTable());
    case 13: return visit(tables.m_ArenaProgressionTable());
    case 14: return visit(tables.RecipeTable());
    default: Fuzz::Fault("a table that the bundle does not name");
    }
}

/// What a chest holds, as the chest screens and the server's rewards work it out.
void AskChests(const GameTables& tables) {
    const int levels[] = {0, 1, tables.ExpTable().PrestigeLevel(), tables.ExpTable().PrestigeLevel() + 3};
    for (const int id : tables.ChestTable().Content().chests.Keys()) {
        const ChestContents chest = tables.GetChestContents(id);
        (void)tables.ChestTable().CostToOpenNow(id, 3600);
        for (const int level : levels) {
            (void)chest.CurrencyRewardRange("coins", level);
            (void)chest.TotalCardCount(level);
            for (const auto rarity : {Constants::Rarity::Common, Constants::Rarity::Rare, Constants::Rarity::Exotic,
                                      Constants::Rarity::Legendary}) {
                (void)chest.GetCardChance(level, rarity);
                (void)chest.MinCardsOfRarity(level, rarity);
            }
        }
    }
}

/// Levels and upgrades, as the profile and the card screens show them.
void AskLevels(const GameTables& tables) {
    const ExpTable& exp = tables.ExpTable();
    for (const int level : {0, 1, exp.PrestigeLevel(), exp.PrestigeLevel() + 3}) {
        (void)exp.GetCumulativeExpForLevel(level);
        (void)exp.GetTotalExpToNextLevel(level);
        (void)exp.GetDisplayLevel(level);
    }
    for (const int xp : {0, 150, 1'000'000}) {
        (void)exp.GetLevelForExp(xp);
        (void)exp.GetCurrentLevelXP(xp);
    }
    for (const int id : tables.CardTable().CardIds()) {
        const auto* card = tables.CardTable().GetCard(id);
        (void)tables.CardEconomyTable().GetCardRarity(id);
        for (const int level : {1, card->max_level}) {
            (void)tables.CardEconomyTable().UpgradeCostGold(id, level);
            (void)tables.CardEconomyTable().UpgradeCostCards(id, level);
        }
    }
}

void Ask(const GameTables& tables) {
    (void)tables.MaxArenaId();
    for (const int id : tables.GetRecipieIds())
        (void)tables.RecipeTable().GetRow(id);
    for (const int id : tables.ArenaTable().AllIds())
        (void)tables.ArenaTable().GetRow(id);
    for (const int id : tables.AIPersonaTable().AllIds())
        (void)tables.GetAIPersona(id);
    (void)tables.GetItemsWithType("Card");
    (void)tables.GetItemDetailsWithAnyTag({"Gem", "Chest"});
    for (const int id : tables.ItemTable().AllIds())
        (void)tables.GetGemColourName(id);
    for (int id = 0; id < 8; ++id)
        (void)tables.GetArenaProgressionReward(id);
    for (int week = 0; week < 4; ++week)
        for (int slot = 0; slot < 4; ++slot)
            (void)tables.GetWeeklyChallenge(0, week, slot);
    (void)tables.GetGameMode("arena");
    (void)tables.SeasonTierGoalStars();
    AskChests(tables);
    AskLevels(tables);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(LogType::Exception);
    s_Shipped = GameTables::LoadFolder(STONEFRAY_TABLES);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view text = Fuzz::Text(data + 1, size - 1);
    GameTables tables = *s_Shipped;
    try {
        WithTable(tables, data[0] % GameTables::FileNames.size(), [&](auto& table) {
            table = std::remove_reference_t<decltype(table)>();
            (void)table.Load(text);
        });
    } catch (const std::runtime_error&) {
        return 0; // A clear refusal.
    }
    tables.CardEconomyTable().SetFallbackRarities(tables.CardTable());
    Ask(tables);
    return 0;
}
