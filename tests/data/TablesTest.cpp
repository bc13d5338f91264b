/*
 * Checks how the game's data tables load, what the economy code computes from them and how data
 * versions are hashed. The loading tests start from the shipped tables folder, either whole or
 * with one file replaced through a reader callback, and look at rows, errors and copies. The
 * experience, chest and game mode tests feed small JSON texts straight to a single table, so their
 * expected numbers can be worked out by hand. One test ties several shipped tables together and so
 * depends on the balance of the real data.
 */
#include "data/tables/GameTables.h"

#include "data/GameVersion.h"
#include "data/constants/Cards.h"
#include "data/constants/Items.h"
#include "data/constants/Match.h"
#include "data/tables/AvailableOffersTable.h"
#include "data/tables/CardEconomyTable.h"
#include "data/tables/CardTable.h"
#include "data/tables/ChestContents.h"
#include "data/tables/ChestTable.h"
#include "data/tables/ExpTable.h"
#include "data/tables/GameModesTable.h"
#include "data/tables/ItemTable.h"
#include "engine/core/Content.h"
#include "engine/core/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Stonefray {
namespace {

using Constants::Rarity;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::filesystem::path ShippedFolder() {
    return Content::DefaultRoot() / "tables";
}

// Loads every shipped table but one, whose text comes from the caller; std::nullopt plays a file
// that is absent. The reader captures both arguments by reference, so it is good only during the
// Load call.
GameTables ShippedExcept(const std::string& file, const std::optional<std::string>& text) {
    return GameTables::Load(
        [&](const std::string& name) { return name == file ? text : Files::Read(ShippedFolder() / name); });
}

TEST(Tables, AMissingOrMalformedTableIsNamedUnlessItIsOptional) {
    // Each text breaks in its own way: cut-off JSON, no file, an object where rows come as an
    // array, a game time that is not whole, and a word for a number. The error must carry the
    // file's name.
    const std::pair<std::string, std::optional<std::string>> cases[]{
        {"Chest_Table.json", R"({"chests": )"},
        {"Exp_Table.json", std::nullopt},
        {"Item_Table.json", "{}"},
        {"GameMode_Table.json", R"({"arena": {"features": {"game": {"game_time": 1.5}}}})"},
        {"SeasonRewards_Table.json", R"({"rewards": {"0": [{"count": "many"}]}})"},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&] { ShippedExcept(broken.first, broken.second); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(broken.first)));
    // The arena table may be missing, and the highest arena then falls back to the tutorial's.
    EXPECT_EQ(ShippedExcept("Arena_Table.json", std::nullopt).MaxArenaId(), Constants::Tutorial_ArenaId);
}

TEST(Tables, TheBundleDependsOnTheTablesAloneAndADamagedOneIsRefused) {
    const ScratchFolder scratch;
    // Runs the packing script through the shell and returns the archive's bytes. The single quotes
    // keep paths with spaces whole, and value() throws if no archive was written.
    const auto zip = [&](const std::filesystem::path& folder, const char* name) {
        const auto script = Content::DefaultRoot().parent_path() / "tools/scripts/zip-tables";
        EXPECT_EQ(std::system(
                      fmt::format("'{}' '{}' '{}'", script.string(), folder.string(), (scratch.Path() / name).string())
                          .c_str()),
                  0);
        return Files::Read(scratch.Path() / name).value();
    };
    // The copy has another folder name and newer file times but the same contents, so equal
    // archives show that neither leaks into the bundle.
    std::filesystem::copy(ShippedFolder(), scratch.Path() / "newer");
    std::string bundle = zip(ShippedFolder(), "a.zip");
    EXPECT_TRUE(bundle == zip(scratch.Path() / "newer", "b.zip"));
    EXPECT_EQ(GameTables::LoadZip(scratch.Path() / "a.zip").CardTable().CardIds(),
              GameTables::LoadFolder(ShippedFolder()).CardTable().CardIds());

    // Flips one bit and leaves the size alone. In a zip the name stands right before the entry's
    // data, so 200 bytes past its first occurrence is inside the contents of any entry longer than
    // that.
    bundle[bundle.find("Card_Table.json") + 200] ^= 1;
    Files::Write(scratch.Path() / "a.zip", bundle);
    EXPECT_THAT([&] { GameTables::LoadZip(scratch.Path() / "a.zip"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("damaged")));
}

// Guards against a bundle that keeps pointers or references into the object it was made from:
// these would dangle once the source is freed.
TEST(Tables, ACopyOrAMoveReadsItsOwnTablesAfterTheSourceIsGone) {
    auto source = std::make_unique<GameTables>(GameTables::LoadFolder(ShippedFolder()));
    const std::vector<int> cardIds = source->CardTable().CardIds();
    ASSERT_FALSE(cardIds.empty());
    ASSERT_TRUE(source->Reports().Contains("Card_Table.json"));

    GameTables copy(*source);
    GameTables assigned;
    assigned = *source;
    // Has to follow both copies, since it empties the source they are taken from.
    GameTables moved(std::move(*source));
    GameTables moveAssigned;
    moveAssigned = std::move(moved);
    source.reset();

    for (const GameTables* tables : {&copy, &assigned, &moveAssigned}) {
        EXPECT_EQ(tables->CardTable().CardIds(), cardIds);
        EXPECT_TRUE(tables->Reports().Contains("Card_Table.json"));
        EXPECT_TRUE(tables->GetGameMode("arena"));
    }
    // Replacing the table in one copy must leave the other as it was, which shows that copies
    // share no rows.
    copy.CardTable() = CardTable{};
    EXPECT_TRUE(copy.CardTable().CardIds().empty());
    EXPECT_EQ(assigned.CardTable().CardIds(), cardIds);
}

TEST(Tables, RowsAreKeyedByIdAndSurviveALaterMalformedLoad) {
    ItemTable items;
    // Row 3 has a number for its tags, so it is dropped and counted as the single error while the
    // rest load. The second row 2 replaces the first but keeps its place, hence the order 2, 1 and
    // the type "new".
    const JsonReport report = items.Load(R"([{"item_id": 2, "type": "old"}, {"item_id": 1}, {"item_id": 3, "tags": 5},
                                            {"item_id": 2, "type": "new"}])");
    EXPECT_EQ(report.errors.size(), 1u);
    // A text that cannot be parsed throws before any row is touched, so the earlier rows are still
    // there.
    EXPECT_THROW(items.Load("[{"), std::runtime_error);
    EXPECT_THAT(items.AllIds(), ElementsAre(2, 1));
    EXPECT_EQ(items.GetRow(2)->type, "new");

    AvailableOffersTable offers;
    // In a dictionary the key is the id, and it overrides an offer_id written inside the row.
    offers.LoadDictionary(R"({"key": {"offer_id": "other"}})");
    EXPECT_THROW(offers.LoadDictionary("{"), std::runtime_error);
    EXPECT_EQ(offers.GetRow("key")->offer_id, "key");
}

TEST(Tables, AModeHasOnlyTheSectionsThatItNames) {
    GameModesTable modes;
    // Game time is written in milliseconds and read in seconds, 180000 becoming 180. An empty
    // section still counts as present and enabled, while one that is not named stays null. Mode
    // names are case-sensitive.
    modes.Load(R"({"short": {"features": {"game": {"game_time": 180000}, "formation_mana_bricks": {}}}})");
    const auto mode = modes.GetMode("short");
    EXPECT_EQ(mode->Game().game_time, 180);
    EXPECT_TRUE(mode->features.formation_mana_bricks->enabled);
    EXPECT_FALSE(mode->features.units);
    EXPECT_FALSE(modes.GetMode("Short"));
}

TEST(Tables, UpgradesArePricedByRarityAndEndWithTheList) {
    // Card 1001 is listed with rarity 1, so it pays the rare prices. The price at level n is entry
    // n - 1: level 2 costs 60, while level 0 and level 3, past the end of the list, cost 0.
    const GameTables tables = ShippedExcept("CardEconomy_Table.json", R"({"card_rarity": {"1001": 1},
        "upgrade_cost_gold": {"common": [5, 6], "rare": [50, 60]}})");
    const CardEconomyTable& economy = tables.CardEconomyTable();
    EXPECT_EQ(economy.UpgradeCostGold(1001, 0), 0);
    EXPECT_EQ(economy.UpgradeCostGold(1001, 2), 60);
    EXPECT_EQ(economy.UpgradeCostGold(1001, 3), 0);
    EXPECT_EQ(economy.UpgradeCostGold(1002, 1), 5);
    EXPECT_EQ(economy.UpgradeCostGold(1005, 1), 50) << "a card without an entry has the rarity of its row";
}

TEST(Experience, LevelsContinuePastTheTableAndWrapIntoPrestige) {
    ExpTable levels;
    levels.Load(R"({"player_exp_requirements": [0, 100, 300, 600], "card_unlocks": {"7": [1003], "3": [1003]}})");
    // The last step, 600 - 300 = 300, repeats beyond the table: level 5 starts at 900, level 6 at
    // 1200 and level 7 at 1500. Negative experience gives level 0.
    for (const auto& [exp, level] :
         {std::pair{-5, 0}, {0, 1}, {99, 1}, {100, 2}, {600, 4}, {899, 4}, {900, 5}, {1500, 7}})
        EXPECT_EQ(levels.GetLevelForExp(exp), level) << exp;
    for (const auto& [level, span] : {std::pair{0, 0}, {1, 100}, {3, 300}, {9, 300}})
        EXPECT_EQ(levels.GetTotalExpToNextLevel(level), span) << level;
    // With four levels in the table, the shown level is (raw - 1) % 4 + 1 and the prestige (raw -
    // 1) / 4, so raw level 9 shows as 1 with prestige 2.
    for (const auto& [raw, shown, prestige] : {std::tuple{4, 4, 0}, {5, 1, 1}, {8, 4, 1}, {9, 1, 2}})
        EXPECT_EQ(std::pair(levels.GetDisplayLevel(raw), levels.GetPrestigeLevel(raw)), std::pair(shown, prestige));
    // Level 5 starts at 900, which leaves 50 of 950.
    EXPECT_EQ(levels.GetCurrentLevelXP(950), 50);
    EXPECT_EQ(levels.GetCardUnlockAtLevel(1003), 7);
}

TEST(Experience, ATableWithoutALastStepStaysAtItsLastLevel) {
    // None of these lists ends in a positive step: two are too short to have one, and 50 to 50 is
    // a step of 0. Levels then stop at the length of the list however much experience is added.
    for (const auto& [starts, lastLevel] : {std::pair{"[]", 0}, {"[0]", 1}, {"[0, 50, 50]", 3}}) {
        ExpTable levels;
        levels.Load(fmt::format(R"({{"player_exp_requirements": {}}})", starts));
        EXPECT_EQ(levels.GetLevelForExp(1000), lastLevel);
        EXPECT_EQ(levels.GetDisplayLevel(lastLevel), lastLevel);
        EXPECT_EQ(levels.GetTotalExpToNextLevel(5), 0);
        EXPECT_EQ(levels.GetPrestigeLevel(1), 0);
    }
}

TEST(Chests, ContentsGrowWithTheLevelUpToTheEndOfTheCycle) {
    ExpTable levels;
    levels.Load(R"({"player_exp_requirements": [0, 1, 2, 3, 4],
        "card_pools": {"1": {"0": [1, 2, 3, 4]}, "2": {"1": [5]}, "5": {"1": [6]}}})");
    const ChestTable::ChestDetails row{.time_minutes = 200,
                                       .base_num_cards = 10,
                                       .card_scale = 0.5f,
                                       .rare_factor = 2,
                                       .base_gold_per_hour = 20,
                                       .gold_range_percent = 0.1f,
                                       .gold_scale = 2};
    const ChestContents chest(&row, levels);
    // The table has five levels, so level 80 must give what level 5 gives. The coin range is 10
    // percent either side of 90, and a sure rare card plus a half chance of another makes 1.5
    // rares on average.
    for (const int level : {5, 80}) {
        EXPECT_EQ(chest.CurrencyRewardRange("coins", level), (ChestContents::LeveledRange::Value{81, 99}));
        EXPECT_EQ(chest.TotalCardCount(level), 12);
        EXPECT_EQ(chest.MinCardsOfRarity(level, Rarity::Rare), 1);
        EXPECT_EQ(chest.ChanceExtraCardOfRarity(level, Rarity::Rare), 0.5f);
    }
    EXPECT_EQ(chest.GetCardChance(1, Rarity::Rare), 0) << "no rare card is in the pool yet";
    EXPECT_EQ(chest.CurrencyRewardRange("gems", 5), ChestContents::LeveledRange::Value{});
    EXPECT_EQ(ChestContents::GetCardChance(12, 6, 0, 2), 0);
    // A chest without a row is allowed and holds nothing.
    EXPECT_EQ(ChestContents(nullptr, levels).TotalCardCount(5), 0);
}

TEST(ShippedEconomy, TheFirstChestAlwaysPaysForAnUpgrade) {
    const GameTables tables = GameTables::LoadFolder(ShippedFolder());
    const ChestContents chest = tables.GetChestContents(Constants::TutorialChestId);
    const std::vector<int> commons = tables.ExpTable().GetCardPool(1, Rarity::Common);
    // Takes off the guaranteed rares and one more for the extra rare that chance may add, which
    // leaves the fewest commons.
    const int commonsInChest = chest.TotalCardCount(1) - chest.MinCardsOfRarity(1, Rarity::Rare) - 1;

    EXPECT_TRUE(chest.FreeToSkip());
    // Even the lowest coin roll has to cover the first upgrade.
    EXPECT_GE(chest.CurrencyRewardRange("coins", 1).min, tables.CardEconomyTable().UpgradeCostGold(commons[0], 1));
    // However they are spread, one card gets enough copies.
    EXPECT_GT(commonsInChest, std::ssize(commons) * (tables.CardEconomyTable().UpgradeCostCards(commons[0], 1) - 1));
}

TEST(GameVersion, TheHashDependsOnTheAppVersionOnceDataIsLoaded) {
    // Fixed numbers pin the hash function itself, so a change to it shows up here.
    EXPECT_EQ(GameVersion::GetStableHashCode("abc"), 1099313834);
    EXPECT_EQ(GameVersion::GetStableHashCode(""), 371857150);

    GameVersion version("1.0.0", "1");
    // Until a data version is set the hash is 0 and the short form empty; afterwards the short
    // form is the last four characters.
    EXPECT_EQ(version.VersionHash(), 0);
    EXPECT_EQ(version.DataVersionShort(), "");
    version.SetDataVersion("0123abcd");
    EXPECT_EQ(version.VersionHash(), 1638863027);
    EXPECT_EQ(version.DataVersionShort(), "abcd");
}

} // namespace
} // namespace Stonefray
