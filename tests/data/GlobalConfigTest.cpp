/*
 * Checks how game tables are read from JSON, merged into the config and turned into what players
 * see. A reader function maps a table's file name to its text, GameTables::Load parses what the
 * reader returns, and SetTables puts the result into the config that the tests then query. The
 * lint test runs FindTableMistakes over shipped and altered tables. The later tests use cards,
 * rewards, personas and recipes built from the same config. Some tests also change the local user,
 * the match modifiers or the colour table, which are reached through static calls.
 */
#include "data/GlobalConfig.h"

#include "app/GameTypes.h"
#include "data/AI_Persona.h"
#include "data/CraftingRecipe.h"
#include "data/ItemColourTable.h"
#include "data/PlayerXP.h"
#include "data/SeasonRewardDisplay.h"
#include "data/TableLint.h"
#include "data/cards/CardDetails.h"
#include "data/cards/CardStatPropertiesAsset.h"
#include "data/cards/Deck.h"
#include "data/profile/AIDetails.h"
#include "data/profile/PublicUserProfileEquips.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/AIPersonaTable.h"
#include "data/tables/CardEconomyTable.h"
#include "data/tables/CardTable.h"
#include "data/tables/GameMode.h"
#include "data/tables/GameModesTable.h"
#include "data/tables/RecipeTable.h"
#include "data/tables/SeasonTables.h"
#include "engine/core/Content.h"
#include "engine/core/Text.h"
#include "support/EngineTest.h"
#include "support/ShippedCards.h"

#include <nlohmann/json.hpp>

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Fixture that begins with the shipped tables. Tests call LoadChanged, or hand SetTables a bundle
// with a reader of their own, and then look at the result through config.
class GlobalConfigTest : public EngineTest {
protected:
    /// Loads the shipped tables with one value of one of them changed.
    void LoadChanged(const std::string& table, const std::string& place, const Json& value) {
        // Load calls this with a file name. The text is read from disk afresh, so a change made by
        // an earlier LoadChanged is not in it. A shipped file that cannot be read makes value()
        // throw instead of loading an empty table.
        const auto read = [&](const std::string& name) {
            Json json = Json::parse(Files::Read(Content::DefaultRoot() / "tables" / name).value());
            // The table is given without its suffix, so "Card" selects Card_Table.json. A name
            // that matches no file changes nothing. Indexing with a pointer also creates a missing
            // key, which is how a case can add the unknown "/cards/0/costs".
            if (name == table + "_Table.json")
                json[Json::json_pointer(place)] = value;
            return json.dump();
        };
        config.SetTables(GameTables::Load(read), "changed");
    }

    GlobalConfig& config = GlobalConfig::WithShippedTables();
};

TEST_F(GlobalConfigTest, TheLintPassesTheShippedTablesAndFindsWhatIsBrokenInThem) {
    // The unchanged tables must give no mistakes first. Otherwise a text looked for below could
    // come from the shipped data and not from the change.
    EXPECT_THAT(FindTableMistakes(config, MatchCommandLimits(), SpriteExists), testing::IsEmpty());

    // Ids that the commands have room for and that no card has taken yet, however many cards there are.
    const std::vector<int> shipped = ShippedCards::Ids();
    std::vector<int> unused;
    // Stops at three ids or at 1031, the highest id that the lint accepts. If 1001 to 1010 were
    // taken, the result would be 1011, 1012 and 1013.
    for (int id = 1001; id < 1032 && unused.size() < 3; ++id)
        if (std::ranges::count(shipped, id) == 0)
            unused.push_back(id);
    // Ends the test here when fewer than three ids are free, because the cases index unused up to
    // 2.
    ASSERT_EQ(unused.size(), 3u);
    const auto at = [&](size_t i, std::string_view mistake) { return fmt::format("{}: {}", unused[i], mistake); };

    // Has an attack and a cooldown but neither hit_points nor move_speed, so one change yields two
    // mistakes and serves two cases.
    const Json troopStats{{"attack", {{"stat_values", {28000}}}}, {"attack_cooldown", {{"stat_values", {1100}}}}};
    // The columns are the table, the JSON pointer, the new value and a part of the expected
    // message. Cards are addressed by position: place 0 is card 1001 and place 2 is card 1003. Id
    // 1032 is one past the accepted range. Several expected texts include where the row stands in
    // the shipped file, so adding or removing lines there means updating them.
    const std::tuple<const char*, const char*, Json, std::string> cases[]{
        {"Card", "/cards/2/card_id", 1032, "needs an id from 1000 to 1031"},
        {"Card", "/cards/0/cost", 16, "Card_Table.json:4: 1001: the cost"},
        {"Card", "/cards/0/costs", 1, "/cards/0/costs: unknown key"},
        // A value of the wrong type is shown on its line.
        {"Card", "/cards/2/rarity", "rare", "Card_Table.json:37: /cards/2/rarity: expected"},
        {"Card", "/cards/2/card_id", unused[0], at(0, "it has no portrait")},
        {"Card", "/cards/5/card_id", unused[1], at(1, "it has no Prefab")},
        {"Card", "/cards/0/stats/attack/stat_values", Json::array({42000, 44000}), "attack has 2 values for 15 levels"},
        {"Card", "/cards/0/stats/move_speed/stat_values", Json(std::vector(16, 1200)), "has 16 values for 15 levels"},
        // A troop's own stats, which would otherwise read as 0.
        {"Card", "/cards/0/stats", troopStats, "Card_Table.json:4: 1001: a troop needs the stat hit_points"},
        {"Card", "/cards/0/stats", troopStats, "Card_Table.json:4: 1001: a troop needs the stat move_speed"},
        // A card that no row names is shown where its row would go.
        {"Exp", "/card_unlocks/2", Json::array({1006}), "Exp_Table.json:3: card_unlocks: no level unlocks card 1003"},
        {"Exp", "/card_pools/2/0", Json::array({1006}), "Exp_Table.json:19: card_pools: no level puts card 1003"},
        {"CardEconomy", "/card_rarity/1001", 2, "card_rarity"},
        {"Exp", "/card_unlocks/2/0", unused[2], fmt::format("unknown card {}", unused[2])},
        {"Item", "/1/item_id", 2500, "unknown term 'ITEM_2500_NAME'"},
        {"Game", "/chest_cycle/0", 4500, "unknown chest 4500"},
        {"Chest", "/chests/4002/time_minutes", 90, "whole hours"},
        {"Offers", "/0/content_items", Json{{"5030", 1}}, "unknown reward '5030'"},
        {"AIPersona", "/1/persona_id", "8100", "count up from 8000"},
        {"GameMode", "/arena/features/units/base_speed", nullptr, "arena: a time or a multiplier"},
        {"GameMode", "/casual/features/game/force_arena_id", 2117, "2117 is no item of type arena"},
        // A map takes a block's type from its place in the list and shows the key.
        {"Mining",
         "/block_types/7",
         {{"reward", {{"name", "coins"}, {"amount", 1}}}, {"spawn_chance", 1}},
         "7: block types must count up from 0"},
        {"Mining",
         "/block_types",
         {{"0", {{"reward", {{"name", "coins"}, {"amount", 1}}}, {"spawn_chance", 0}}}},
         "spawn chances add up to nothing"},
    };
    for (const auto& [table, place, value, mistake] : cases) {
        LoadChanged(table, place, value);
        // Contains is used and not an exact list, because a single change can break more than one
        // rule, as the two troopStats cases show.
        EXPECT_THAT(FindTableMistakes(config, MatchCommandLimits(), SpriteExists),
                    testing::Contains(HasSubstr(mistake)));
    }

    // The bundle would leave such a file unread, and its table empty.
    AddContent("tables/SeasonChallenge_Table.json", "{}");
    // The added name lacks the last s of SeasonChallenges, so it differs from the optional table's
    // real file name by one letter.
    EXPECT_THAT(FindTableMistakes(config, MatchCommandLimits(), SpriteExists),
                testing::Contains("tables/SeasonChallenge_Table.json: the bundle reads no file of this name"));
}

TEST_F(GlobalConfigTest, AnUnreleasedCardIsHiddenFromPlayersButNotFromAnOpponentsDeck) {
    // Place 2 in the card list is card 1003, the id that the rest of this test asks for.
    LoadChanged("Card", "/cards/2/enabled", false);
    EXPECT_TRUE(config.GetCardDetails(1003)) << "a scene opened alone";

    // The flag decides whether a disabled card is hidden. The cached values are cleared after it
    // changes, so that the next lookup works out its answer under the new setting.
    config.LoadedViaBootstrap = true;
    config.ClearCachedValues();
    EXPECT_FALSE(config.GetCardDetails(1003));
    // The list of unlocks leaves out the hidden card as well, so players are not told of a card
    // they cannot look up.
    EXPECT_THAT(PlayerXP::GetCardsUnlockedAtLevel(2), ElementsAre(1000, 1006));
    // The deck exercises lenient reading: a level given as the text "3" counts as 3, while the key
    // "x" and the unknown card 1400 are dropped. Cards stay in the order of the text, 1003 before
    // 1001, and the disabled 1003 is kept because an opponent may play it.
    const auto opponent =
        PublicUserProfile::FromGSData(Json::parse(R"({"deck": {"1003": "3", "x": 2, "1400": 1, "1001": 2}})"));
    EXPECT_THAT(opponent->CreateDeck()->m_Cards, ElementsAre(Deck::Card(1003, 3), Deck::Card(1001, 2)));

    // A developer sees disabled cards even after a bootstrap load. The cache has to be cleared
    // again for this change to show.
    StonefrayUser::GetLocalUser().IsDeveloper = true;
    config.ClearCachedValues();
    EXPECT_TRUE(config.GetCardDetails(1003));
}

TEST_F(GlobalConfigTest, ANewerBundleReplacesCardsButDropsNone) {
    const std::vector<int> shipped = config.CardTable().CardIds();
    // Makes a reader that swaps only the card list. The inner function keeps its own copy of the
    // cards and so does not depend on how long the argument lives.
    const auto withCards = [](const Json& cards) {
        return [cards](const std::string& name) -> std::optional<std::string> {
            Json json = Json::parse(Files::Read(Content::DefaultRoot() / "tables" / name).value());
            if (name == "Card_Table.json")
                json["cards"] = cards;
            return json.dump();
        };
    };
    // Row 2 of the file is matched with shipped[2] below, which relies on CardIds following the
    // order of the file.
    Json changed = Json::parse(Files::Read(Content::DefaultRoot() / "tables/Card_Table.json").value())["cards"][2];
    changed["cost"] = 7;
    config.SetTables(GameTables::Load(withCards(Json::array({changed}))), "newer");

    // The bundle held one card, yet the whole list remains: the new row replaced its old one in
    // place, and the cards that it did not mention were kept.
    EXPECT_EQ(config.CardTable().CardIds(), shipped) << "every card keeps its place";
    EXPECT_EQ(config.CardTable().GetCard(shipped[2])->cost, 7);
    EXPECT_TRUE(config.GetCardDetails(shipped.back()));
}

TEST_F(GlobalConfigTest, ANewerBundleReplacesModesButDropsNone) {
    // Gathers names in the order in which the table iterates, so comparing two results checks
    // position as well as presence.
    const auto namesOfModes = [&] {
        std::vector<std::string> names;
        for (const auto& [name, mode] : config.GameModesTable().Modes())
            names.push_back(name);
        return names;
    };
    std::vector<std::string> expected = namesOfModes();
    // Taken by value before SetTables, to compare with what the arena mode holds after the merge.
    const Fixed64 arenaTime = config.GetGameMode("arena")->Game().game_time;
    Json friendly = Json::parse(Files::Read(Content::DefaultRoot() / "tables/GameMode_Table.json").value())["friendly"];
    // Times in the file are in thousandths, so 90000 is read as 90 below.
    friendly["features"]["game"]["game_time"] = 90000;
    // One mode that exists and one that is new, with the same content. Arena and the other shipped
    // modes are left out on purpose.
    const Json modes{{"friendly", friendly}, {"sprint", friendly}};
    config.SetTables(GameTables::Load([&](const std::string& name) -> std::optional<std::string> {
                         if (name == "GameMode_Table.json")
                             return modes.dump();
                         return Files::Read(Content::DefaultRoot() / "tables" / name);
                     }),
                     "newer");

    // A new mode goes after the existing ones, while the replaced "friendly" stays where it was.
    expected.push_back("sprint");
    EXPECT_EQ(namesOfModes(), expected) << "every mode keeps its place";
    EXPECT_EQ(config.GetGameMode("friendly")->Game().game_time, Fixed64(90));
    // Ends the test if the merge lost the arena mode, before the next check dereferences it.
    ASSERT_TRUE(config.GetGameMode("arena"));
    EXPECT_EQ(config.GetGameMode("arena")->Game().game_time, arenaTime);
}

TEST_F(GlobalConfigTest, ANewerBundleWithoutAnOptionalTableKeepsWhatThatTableHeld) {
    const int card = config.CardTable().CardIds().front();
    const int upgradeGold = config.CardEconomyTable().UpgradeCostGold(card, 1);
    const int weeks = config.SeasonChallengesTable().NumWeeks();
    const int tiers = config.SeasonRewardsTable().NumTiers();
    // An empty table would give 0 for these figures. They must be above 0 now, or the comparisons
    // after the merge would pass even if the old content had been lost.
    ASSERT_GT(upgradeGold, 0);
    ASSERT_GT(weeks, 0);
    ASSERT_GT(tiers, 0);

    const std::vector<std::string> leftOut{"CardEconomy_Table.json", "SeasonChallenges_Table.json",
                                           "SeasonRewards_Table.json"};
    const auto read = [&](const std::string& name) -> std::optional<std::string> {
        // An empty optional tells Load that the bundle has no such file. Loading continues with
        // the other tables.
        if (std::ranges::count(leftOut, name) != 0)
            return std::nullopt;
        return Files::Read(Content::DefaultRoot() / "tables" / name);
    };
    const GameTables bundle = GameTables::Load(read);
    EXPECT_EQ(bundle.SeasonRewardsTable().NumTiers(), 0) << "a bundle on its own has nothing to keep";
    config.SetTables(bundle, "without the optional tables");

    EXPECT_EQ(config.CardEconomyTable().UpgradeCostGold(card, 1), upgradeGold);
    EXPECT_EQ(config.SeasonChallengesTable().NumWeeks(), weeks);
    EXPECT_EQ(config.SeasonRewardsTable().NumTiers(), tiers);
    // Keeping the old table is not silent: the config's reports name the file that was absent.
    for (const std::string& name : leftOut)
        EXPECT_TRUE(config.Reports().Contains(name)) << name;
}

TEST_F(GlobalConfigTest, StatsHoldAtBothEndsAndTakeTheMatchsMultipliers) {
    // Made before the tables change, so its details come from the shipped row, which has
    // hit_points. The row loaded next does not have that stat.
    const Deck::Card earlier(1001, 1);
    LoadChanged("Card", "/cards/0/stats",
                Json::parse(R"({"attack": {"stat_values": [1000, 2000, 3000]}, "empty": {}})"));
    const CardDetails& card = *config.GetCardDetails(1001);
    // Levels count from 1 and the values are in thousandths, so level 2 reads 2000 as 2. Levels -1
    // and 0 take the first value, and level 7 takes the last one, 3.
    for (const auto& [level, attack] : {std::pair{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}})
        EXPECT_EQ(card.GetStatAtLevel("attack", level), attack);
    // A stat that is present without values gives the caller's default, here 9. A stat that does
    // not exist gives 0.
    EXPECT_EQ(card.GetStatWithDefault("empty", 1, 9), 9);
    EXPECT_EQ(card.GetStatAtLevel("missing", 1), 0);

    // The modifiers are applied when a stat is read, so they reach a card that was loaded earlier.
    // The method chooses the multiplier, not the stat's name: attack 3 becomes 3 * 2 = 6 through
    // one and 3 * 5 = 15 through the other.
    CardDetails::SetMatchModifiers({{.attack_cooldown_multiplier = 5, .attack_multiplier = 2}});
    EXPECT_EQ(card.GetAttackStat("attack", 3), 6);
    EXPECT_EQ(card.GetAttackCooldownStat("attack", 3), 15);
    EXPECT_TRUE(earlier.Details()->HasStat("hit_points")) << "details outlive their table";
}

TEST_F(GlobalConfigTest, StatsAndRewardsReadWell) {
    const auto shown = [](const char* stat, float value) {
        return CardDetails::GetCardStatProperties(stat)->GetValueString(Fixed64::FromFloat(value));
    };
    EXPECT_EQ(shown("attack_cooldown", 0.9f), "0.9s");
    // Spaces are removed so that the check does not depend on the spacing before the percent sign.
    EXPECT_EQ(Text::Replace(shown("fire_resistance", 0.5f), " ", ""), "50%");
    // Removing the common start of the tags leaves ">" for a full star and "Empty>" for an empty
    // one. The expected text is therefore three full stars and two empty ones.
    EXPECT_EQ(Text::Replace(shown("move_speed", 1.3f), "<sprite name=Star", ""), ">>>Empty>Empty>");

    // The amount of 1500 appears only for the currency. An item shows its name or its rarity and
    // type, the unknown chest 4500 falls back to "Chest", and an id that is no number gives
    // "Item".
    for (const auto& [id, text] : {std::pair{"coins", "1,500 Coins"},
                                   {"4002", "Oak Chest"},
                                   {"4500", "Chest"},
                                   {"2116", "Rare Avatar"},
                                   {"abc", "Item"}})
        EXPECT_EQ(SeasonRewardDisplay::GetTypeDisplayString(id, 1500), text);
}

TEST_F(GlobalConfigTest, EmptyPresentationListsGiveNothingRatherThanAFault) {
    config.PrestigeSprites.clear();
    EXPECT_FALSE(PlayerXP::GetPrestigeBadge(80).IsSet());

    // Emptied before the profile is made, because making it picks the banner's colours. With
    // nothing to pick from they are all index 0, and looking up index 0 gives white.
    ItemColourTable::Instance()->Colours.clear();
    const PublicUserProfileEquips::BannerDetails banner =
        PublicUserProfile::FromAIDetails({"Bramble"}, 0)->Equips().Banner;
    EXPECT_EQ(std::tuple(banner.BackgroundColour, banner.ForegroundColour1, banner.ForegroundColour2),
              std::tuple(0, 0, 0));
    EXPECT_EQ(ItemColourTable::Instance()->GetColour(0), Color::White());
}

TEST_F(GlobalConfigTest, APersonaIsFilledOnlyFromACompleteRow) {
    // A copy, so that removing a field below does not alter the config's own row.
    PersonaRow row = *config.GetAIPersona(8004);
    AI_Persona persona;
    ASSERT_TRUE(persona.LoadFromTable(row));
    EXPECT_EQ(persona.m_PersonaId, 8004);
    EXPECT_EQ(persona.m_LanePlayChance, row.lane_chance);

    // One missing field is enough to refuse the row. The refusal is logged with the persona's id,
    // and TakeErrors collects that message.
    row.magic_cards.reset();
    EXPECT_FALSE(persona.LoadFromTable(row));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("8004")));
}

TEST_F(GlobalConfigTest, RecipesAreSortedAndPaidForFromTheInventory) {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnUserInventoryDelta({{2000, 40}, {2006, 8}});
    const std::optional<CraftingRecipe> recipe = CraftingRecipe::GetRecipeIdToCraftItem(2001);
    // The ingredients are multiplied by the number to be made: 40 and 8 cover two items but not
    // three.
    EXPECT_TRUE(CraftingRecipe::CanAffordToForge(user, recipe, 2));
    EXPECT_FALSE(CraftingRecipe::CanAffordToForge(user, recipe, 3));

    // The ingredients start out of order, and 2900 is an id that no item has. Sorting has to give
    // it a place too and not drop it.
    CraftingRecipe mixed(RecipeRow{.ingredients = {{2002, 1}, {2007, 1}, {2900, 1}, {2001, 1}}});
    // Sorts the recipe itself, so the second call starts from the order that the first one left.
    const auto sorted = [&](CraftingRecipe::SortPriority priority, CraftingRecipe::SortOrder order) {
        mixed.SortIngredients(priority, order);
        std::vector<int> ids;
        for (const auto& ingredient : mixed.m_Ingredients)
            ids.push_back(ingredient.m_ItemId);
        return ids;
    };
    using enum CraftingRecipe::SortPriority;
    using enum CraftingRecipe::SortOrder;
    EXPECT_THAT(sorted(RarityFirst, Descending), ElementsAre(2002, 2001, 2900, 2007));
    EXPECT_THAT(sorted(ColourFirst, Ascending), ElementsAre(2900, 2001, 2002, 2007));
}

} // namespace
} // namespace Stonefray
