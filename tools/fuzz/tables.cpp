// The designers' tables, as a game takes them from whatever server it reaches. The first byte chooses the table
// that the rest replaces, in the order of the bundle's file names; the others are the shipped ones, so that a
// damaged table meets sound neighbours. What loads must then answer the lookups that the game and the server make
// before they play. Only the one table is read anew, since reading all of them would cost a hundred times more;
// the bundle's target reads them all.

#include "FuzzInput.h"
#include "data/tables/GameTables.h"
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
    case 0: return visit(tables.CardTable);
    case 1: return visit(tables.CardEconomyTable);
    case 2: return visit(tables.ItemTable);
    case 3: return visit(tables.GameTable);
    case 4: return visit(tables.ChestTable);
    case 5: return visit(tables.OffersTable);
    case 6: return visit(tables.MiningTable);
    case 7: return visit(tables.ExpTable);
    case 8: return visit(tables.AIPersonaTable);
    case 9: return visit(tables.SeasonChallengesTable);
    case 10: return visit(tables.SeasonRewardsTable);
    case 11: return visit(tables.GameModesTable);
    case 12: return visit(tables.ArenaTable);
    case 13: return visit(tables.m_ArenaProgressionTable);
    case 14: return visit(tables.RecipeTable);
    default: Fuzz::Fault("a table that the bundle does not name");
    }
}

void Ask(const GameTables& tables) {
    (void)tables.MaxArenaId();
    for (const int id : tables.GetRecipieIds())
        (void)tables.RecipeTable.GetRow(id);
    for (const int id : tables.ArenaTable.AllIds())
        (void)tables.ArenaTable.GetRow(id);
    for (const int id : tables.ChestTable.Content().chests.Keys()) {
        (void)tables.GetChestContents(id);
        (void)tables.ChestTable.CostToOpenNow(id, 3600);
    }
    (void)tables.GetItemsWithType("Card");
    (void)tables.GetItemDetailsWithAnyTag({"Gem", "Chest"});
    for (int id = 0; id < 8; ++id) {
        (void)tables.GetAIPersona(id);
        (void)tables.GetGemColourName(id);
        (void)tables.GetArenaProgressionReward(id);
    }
    for (int week = 0; week < 4; ++week)
        for (int slot = 0; slot < 4; ++slot)
            (void)tables.GetWeeklyChallenge(0, week, slot);
    (void)tables.GetGameMode("arena");
    (void)tables.SeasonTierGoalStars();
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
    tables.CardEconomyTable.SetFallbackRarities(tables.CardTable);
    Ask(tables);
    return 0;
}
