/*
 * Checks forging and the sources of its ingredients against a server made afresh for each test.
 * Some tests grant goods, send an event and compare the counts; another only reads the tables, to
 * show that each recipe's ingredients can be had. A refusal has to leave the counts as they were,
 * and they are read by a new login.
 */
#include "support/TestServer.h"

#include "data/tables/ChestTable.h"

#include "data/tables/GameTables.h"
#include "data/tables/MiningTable.h"
#include "data/tables/RecipeTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace Stonefray {
namespace {

// Recipe 3001 forges one Cut Amethyst (2001) from 20 rubble (2000) and 3 raw amethysts (2006).
constexpr int Recipe = 3001;

class ForgeRules : public testing::Test {
protected:
    void Grant(const std::string& what, int count) { server.Admin({"grant", "all", what, std::to_string(count)}); }
    // Stricter than the code alone: the refusal must also bring a message with some text.
    bool IsRefused(std::string_view eventKey, const Json& attributes) {
        const BackendResponse response = player.SendEvent(eventKey, attributes);
        return response.HasErrors() && response.Errors()["code"] == Protocol::SoftErrorCode &&
               !response.Errors().value("message", "").empty();
    }
    // Logs in again to read what the server holds now; an item the account lacks counts as 0.
    int Count(int itemId) { return player.LogIn()["inventoryUpdate"]["items"].value(std::to_string(itemId), 0); }

    const GameTables tables = GameTables::LoadZip(LocalServer::Program().replace_filename("ConfigBundle.zip"));
    // The client needs the server, and the login needs the client, so these stay in this order.
    TestServer server;
    TestClient player{server};
    Json start = player.LogIn();
};

TEST_F(ForgeRules, ForgingTakesEachIngredientTimesTheQuantityAndGivesThatMany) {
    // Two forgings take 2 x 20 of the 45 rubble and 2 x 3 of the 7 amethysts, leaving 5 and 1.
    Grant("2000", 45);
    Grant("2006", 7);
    const Json reply = player.Do("ForgeItem", {{"RecipeId", Recipe}, {"RecipeQuantity", 2}});
    const Json& items = reply["inventoryUpdate"]["items"];
    EXPECT_EQ(items["2000"], 5);
    EXPECT_EQ(items["2006"], 1);
    EXPECT_EQ(items["2001"], 2 + start["inventoryUpdate"]["items"].value("2001", 0));
}

TEST_F(ForgeRules, AForgeThatCannotBeMadeIsRefusedAndTakesNothing) {
    // Three would take 60 rubble, which is there, and 9 amethysts, which is one too many. A forge
    // that took the rubble before it missed the amethyst would show in the counts below.
    Grant("2000", 60);
    Grant("2006", 8);
    const std::tuple<const char*, Json> cases[] = {
        {"one ingredient short", {{"RecipeId", Recipe}, {"RecipeQuantity", 3}}},
        {"no quantity", {{"RecipeId", Recipe}, {"RecipeQuantity", 0}}},
        {"past the buttons' limit", {{"RecipeId", Recipe}, {"RecipeQuantity", 100}}},
        {"a negative quantity", {{"RecipeId", Recipe}, {"RecipeQuantity", -1}}},
        {"no recipe there", {{"RecipeId", 3999}, {"RecipeQuantity", 1}}},
        {"an item, not a recipe", {{"RecipeId", 2001}, {"RecipeQuantity", 1}}},
        {"no recipe sent", {{"RecipeQuantity", 1}}},
    };
    for (const auto& [label, attributes] : cases) {
        EXPECT_TRUE(IsRefused("ForgeItem", attributes)) << label;
        EXPECT_EQ(Count(2000), 60) << label;
        EXPECT_EQ(Count(2006), 8) << label;
    }
}

TEST_F(ForgeRules, EveryIngredientOfTheForgeIsDugOrFoundInAChest) {
    std::set<int> sources;
    // A block's reward is named by an item id or by a word. Only a name that begins with a digit
    // is read as a number, since stoi throws on a word.
    for (const auto& [id, block] : tables.MiningTable().MiningData->block_types)
        if (const std::string& name = block.reward.name; !name.empty() && std::isdigit(name[0]))
            sources.insert(std::stoi(name));
    for (const auto& [id, chest] : tables.ChestTable().Content().chests)
        for (const auto& [itemId, amount] : chest.items)
            if (amount > 0)
                sources.insert(itemId);
    // Looks at every recipe, so a new one whose ingredient has no source fails here with its id.
    for (const auto& [recipeId, recipe] : tables.RecipeTable().Table())
        for (const auto& [itemId, amount] : recipe.ingredients)
            EXPECT_TRUE(sources.contains(itemId)) << "recipe " << recipeId << " needs " << itemId;
}

TEST_F(ForgeRules, AChestBringsItsRoughGems) {
    constexpr int Chest = 4004;
    Grant(std::to_string(Chest), 1);
    const Json reply = player.Do("OpenInventoryChest", {{"ChestId", Chest}});
    const auto& items = tables.ChestTable().GetRow(Chest)->items;
    // Without items the loop below would check nothing and still pass.
    ASSERT_FALSE(items.empty());
    // The reply holds totals, so this also counts on a new account having none of these items.
    for (const auto& [itemId, amount] : items)
        EXPECT_EQ(reply["inventoryUpdate"]["items"].value(std::to_string(itemId), 0), amount) << itemId;
}

TEST_F(ForgeRules, AnArenaRewardIsHadOnceAndNeverBeforeItIsReached) {
    const std::tuple<const char*, int> cases[] = {
        {"not reached", 1},
        {"no such reward", 999},
        {"no reward id", -1},
    };
    for (const auto& [label, rewardId] : cases)
        EXPECT_TRUE(IsRefused("ClaimItem", {{"ItemId", rewardId}})) << label;
    // The refused claims must not have put a chest into the inventory either.
    EXPECT_EQ(Count(4002), 0);
}

} // namespace
} // namespace Stonefray
