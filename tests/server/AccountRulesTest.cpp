/*
 * Plays an account's events against a server made afresh for each test and holds the replies to
 * the account rules: prices, waits, ownership and limits. The fixture logs one player in and keeps
 * that first profile as the baseline. Operator commands then grant goods or move the clock, the
 * player sends events, and the replies are compared with the baseline and with the game tables.
 * Replies carry new totals rather than differences, so gains are worked out by subtraction.
 * Several tests end by logging in again, to show what the server holds and not just what it
 * answered.
 */
#include "support/TestServer.h"

#include "data/Identifiers.h"
#include "data/constants/Cards.h"
#include "data/constants/Items.h"
#include "data/constants/Profile.h"
#include "data/tables/CardEconomyTable.h"
#include "data/tables/CardTable.h"
#include "data/tables/ChestContents.h"
#include "data/tables/ChestTable.h"
#include "data/tables/ExpTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/GameTables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace Stonefray {
namespace {

class AccountRules : public testing::Test {
protected:
    // Counts the card fragments gained between two replies. An id that the earlier one lacks
    // counts as 0 there, so 5001 going from 3 to 10 and 5009 appearing with 2 give 9.
    int CardsIn(const Json& before, const Json& reply) const {
        int cards = 0;
        for (const auto& [id, count] : reply["inventoryUpdate"]["items"].items())
            if (Identifiers::IsCardFragmentId(std::stoi(id)))
                cards += count.get<int>() - before["inventoryUpdate"]["items"].value(id, 0);
        return cards;
    }

    /// Those of the "offers" section, in its order.
    static std::vector<std::string> DailyDealsIn(const Json& profile) {
        std::vector<std::string> deals;
        // Bundles share this section with the deals, so the id's prefix tells them apart.
        for (const auto& [id, offer] : profile["offers"].items())
            if (id.starts_with("daily_deal"))
                deals.push_back(id);
        return deals;
    }

    // Adds to what every player has; the name is an item id such as "5001" or a word such as
    // "coins" or "xp".
    void Grant(const std::string& what, int count) { server.Admin({"grant", "all", what, std::to_string(count)}); }
    // True only for an error with the soft code: a success and an error with another code both
    // give false.
    bool IsRefused(std::string_view eventKey, const Json& attributes = Json::object()) {
        const BackendResponse response = player.SendEvent(eventKey, attributes);
        return response.HasErrors() && response.Errors()["code"] == Protocol::SoftErrorCode;
    }

    // Read from the bundle beside the server program, so that expected prices and contents follow
    // the data instead of being written out here.
    const GameTables tables = GameTables::LoadZip(LocalServer::Program().replace_filename("ConfigBundle.zip"));
    // The order of these members matters: the client needs a running server, and the first login
    // needs the client.
    TestServer server;
    TestClient player{server};
    // The untouched profile of a new account. Tests compare later logins with it, so it must not
    // be changed.
    Json start = player.LogIn();
};

TEST_F(AccountRules, ANewAccountOwnsItsDeckAndWhatItWears) {
    // A card's count is its level, so 1 means owned and not yet upgraded.
    for (const int cardId : Constants::DefaultDeck)
        EXPECT_EQ(start["inventoryUpdate"]["items"][std::to_string(cardId)], 1);
    // A game that knows no name sends the default one, which the server makes this player's own.
    EXPECT_THAT(start["playerDetails"]["display_name"].get<std::string>(), testing::MatchesRegex("Warrior [0-9]{4,}"));
    // A second client is a second account on the same server, which must get a default name of its
    // own.
    TestClient second{server};
    EXPECT_NE(second.LogIn()["playerDetails"]["display_name"], start["playerDetails"]["display_name"]);
    EXPECT_EQ(start["playerDecks"]["equips"]["emotes"].size(), 6);
    // Sending the starting outfit back unchanged must pass, which it can only do if the account
    // owns all it wears.
    EXPECT_FALSE(IsRefused("EquipItems", {{"Equips", start["playerDecks"]["equips"]}}));
    // Neither the second account nor the outfit sent back has altered this profile, and logging in
    // again gives the same one.
    EXPECT_EQ(player.LogIn(), start);
}

TEST_F(AccountRules, ChoicesAreKeptThroughARestart) {
    // Zeros are empty places. The deck has a gap before 1502, and it must come back with each card
    // still in its place.
    const Json deck{1011, 1001, 1002, 1005, 1007, 0, 0, 0, 1502, 0, 0};
    player.Do("ChangeDeck", {{"SelectedDeckIndex", 1}, {"Decks", {{"1", deck}}}});
    // Only the selection is sent this time; the deck stored a moment ago must survive a request
    // that leaves the decks out.
    EXPECT_EQ(player.Do("ChangeDeck", {{"SelectedDeckIndex", 5}})["playerDecks"]["decks"]["1"], deck);
    player.Do("UpdatePlayerDetails", {{"DisplayName", "Zoë 🧱"}, {"AvatarId", Constants::DefaultAvatarId}});
    // Only what is worn is sent; the reply's decks, which the client takes whole, are still all of them.
    Json equips = start["playerDecks"]["equips"];
    equips["panel"]["bg"] = 5;
    equips["decal"]["fg1"] = 4;
    EXPECT_EQ(player.Do("EquipItems", {{"Equips", equips}})["playerDecks"]["decks"]["1"], deck);
    player.Do("SavePreferences", {{"Preferences", {{"toasts", false}}}});
    player.Do("CompleteTutorial", {{"TutorialId", "Chest Tutorial 1"}, {"GameVersion", "1.0.0"}});
    // The operator sets the popup's limits and the player's event counts one showing, so both
    // kinds of value must outlast the restart.
    server.Admin({"popup", "hello", R"({"max_show_count": 2, "cooldown_seconds": 60})"});
    player.Do("SetPopupShown", {{"PopupId", "hello"}});

    // From here on the profile can only come from what the server has stored.
    server.Restart();
    // The old connection led to the server that has ended; the login below opens a new one.
    player.connection.Reset();
    Json profile = player.LogIn();
    EXPECT_EQ(profile["playerDecks"]["selected_deck_index"], 5);
    EXPECT_EQ(profile["playerDecks"]["decks"]["1"], deck);
    EXPECT_EQ(profile["playerDetails"]["display_name"], "Zoë 🧱");
    EXPECT_EQ(profile["playerDecks"]["equips"]["panel"]["bg"], 5);
    EXPECT_EQ(profile["playerDecks"]["equips"]["decal"]["fg1"], 4);
    EXPECT_EQ(profile["prefs"]["toasts"], false);
    EXPECT_EQ(profile["tutorialState"]["Chest Tutorial 1"]["v"], "1.0.0");
    EXPECT_EQ(profile["popups"]["hello"]["show_count"], 1);
    EXPECT_EQ(profile["popups"]["hello"]["max_show_count"], 2);
}

TEST_F(AccountRules, AnUpgradeChargesTheTablesPriceUpToTheHighestLevel) {
    const int fragments = tables.CardEconomyTable().UpgradeCostCards(1001, 1);
    // Exactly the price of the first upgrade, so the fragments must end at 0.
    Grant("5001", fragments);
    Json reply = player.Do("UpgradeCard", {{"CardId", 1001}});
    // The whole object is compared: the card at level 2, the fragments used up, and no other item
    // in the update.
    EXPECT_EQ(reply["inventoryUpdate"]["items"], Json({{"1001", 2}, {"5001", 0}}));
    // A new account has 100 coins, and the price comes off those.
    EXPECT_EQ(reply["bankUpdate"], Json({{"coins", 100 - tables.CardEconomyTable().UpgradeCostGold(1001, 1)}}));

    Grant("5001", 1'000'000);
    Grant("coins", 1'000'000);
    // The card is at level 2 already, and each turn adds one level. With a highest level of 5 this
    // would run for 2, 3 and 4 and stop at 5.
    for (int level = 2; level < tables.CardTable().GetCard(1001)->max_level; ++level)
        player.Do("UpgradeCard", {{"CardId", 1001}});
    // Fragments and coins were granted in plenty, so the level is what stands in the way.
    EXPECT_TRUE(IsRefused("UpgradeCard", {{"CardId", 1001}}));
}

TEST_F(AccountRules, OneChestUnlocksAtATimeAndGemsSkipTheWait) {
    constexpr int Chest = 4003;
    // The table holds minutes, while the price of skipping and the operator's clock are in
    // seconds.
    const int seconds = tables.ChestTable().GetRow(Chest)->time_minutes * 60;
    // The two chests land in slots 0 and 1.
    for (int slot = 0; slot < 2; ++slot)
        server.Admin({"chest", "all", std::to_string(Chest)});
    player.Do("BeginSlotChestUnlock", {{"SlotIndex", 0}});
    // Slot 0 is refused because it is already unlocking, slot 1 because another chest is.
    EXPECT_TRUE(IsRefused("BeginSlotChestUnlock", {{"SlotIndex", 0}}));
    EXPECT_TRUE(IsRefused("BeginSlotChestUnlock", {{"SlotIndex", 1}}));

    // Slot 1 was never begun, so its full wait is still to be paid for, out of the 50 gems a new
    // account has.
    Json skipped = player.Do("OpenSlotChest", {{"SlotIndex", 1}});
    EXPECT_EQ(skipped["bankUpdate"]["gems"], 50 - tables.ChestTable().CostToOpenNow(Chest, seconds));
    EXPECT_EQ(skipped["chestReward"]["chest_id"], Chest);
    EXPECT_EQ(CardsIn(start, skipped), tables.GetChestContents(Chest).TotalCardCount(1));
    // The coins in a chest vary from one opening to the next, so the gain over the first 100 is
    // held to the table's range.
    const ChestContents::LeveledRange::Value coins = tables.GetChestContents(Chest).CurrencyRewardRange("coins", 1);
    EXPECT_THAT(skipped["bankUpdate"]["coins"].get<int>() - 100,
                testing::AllOf(testing::Ge(coins.min), testing::Le(coins.max)));
    // Opening emptied the slot, so the same chest cannot be had twice.
    EXPECT_TRUE(IsRefused("OpenSlotChest", {{"SlotIndex", 1}}));

    // Moves the clock on by the whole unlock time of slot 0, whose wait began before the other
    // chest was opened.
    server.Admin({"clock", std::to_string(seconds)});
    Json waited = player.Do("OpenSlotChest", {{"SlotIndex", 0}});
    // A chest that has been waited for is free, so the update does not mention gems at all.
    EXPECT_FALSE(waited["bankUpdate"].contains("gems"));
    EXPECT_EQ(waited["playerChests"]["slotChests"], Json::object());
}

TEST_F(AccountRules, TheOtherChestsUseUpWhatEarnedThem) {
    // Each case names the event, what has to be earned for it, and how much of that one chest
    // takes.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"OpenRewardChest", "2999", tables.GameTable().GameData().special_brick_chest_progression},
        {"OpenQuestChest", "quest_points", Constants::RequiredQuestPointsForChest},
        {"OpenInventoryChest", "4002", 1}};
    for (const auto& [eventKey, need, count] : cases) {
        // Grants just enough for one chest: the first opening passes and uses it up, and the
        // second finds nothing left.
        Grant(need, count);
        EXPECT_FALSE(IsRefused(eventKey, {{"ChestId", 4002}})) << eventKey;
        EXPECT_TRUE(IsRefused(eventKey, {{"ChestId", 4002}})) << eventKey;
    }
    // The reward chest also rests between openings.
    Grant("2999", 100);
    // The same stock opens a chest a day later, so this refusal comes from the rest and not from a
    // lack.
    EXPECT_TRUE(IsRefused("OpenRewardChest"));
    server.Admin({"clock", "86400"});
    EXPECT_FALSE(IsRefused("OpenRewardChest"));
}

TEST_F(AccountRules, AnOperatorsChestReachesAPlayerWhoIsOnline) {
    server.Admin({"chest", "all", "4002"});
    // The chest comes as a message that the player did not ask for, and it takes the first slot.
    EXPECT_EQ(player.TakeMessage(".ScriptMessage")["data"]["playerChests"]["slotChests"]["0"]["chest_id"], 4002);
}

TEST_F(AccountRules, ANewLevelOrAFirstFragmentBringsTheCard) {
    // Just the experience at which level 2 begins.
    Grant("xp", tables.ExpTable().GetCumulativeExpForLevel(2));
    Json items = player.TakeMessage(".ScriptMessage_PushUpdate")["data"]["inventoryUpdate"]["items"];
    for (const int cardId : tables.ExpTable().ExpData().card_unlocks.At(2))
        EXPECT_EQ(items[std::to_string(cardId)], 1);

    // A fragment's id is its card's id plus 4000, so 5009 belongs to 1009, a card the account does
    // not own yet.
    Grant("5009", 3);
    items = player.TakeMessage(".ScriptMessage_PushUpdate")["data"]["inventoryUpdate"]["items"];
    // The card comes at level 1 on top of the fragments; none of the three are spent on it.
    EXPECT_EQ(items, Json({{"1009", 1}, {"5009", 3}}));
}

TEST_F(AccountRules, OffersKeepToTheirPriceCooldownAndExpiry) {
    const std::string dealId = DailyDealsIn(start).front();
    const Json& shown = start["offers"][dealId];
    const int cost = shown["currency_cost"]["coins"];
    // Pays for the deal exactly, which leaves the coins where they started once it is bought.
    Grant("coins", cost);
    // The item and the quantity of 999 are the client's claim. The checks below expect the content
    // of the server's own offer instead.
    const Json deal{{"OfferId", dealId}, {"Currency", "coins"}, {"Cost", cost}, {"ItemId", "5009"}, {"Quantity", 999}};
    Json bought = player.Do("DailyDealPurchase", deal);
    // A deal of a card's first fragments brings the card as well, so the update may hold more than the deal.
    for (const auto& [itemId, count] : shown["content_items"].items())
        EXPECT_EQ(bought["inventoryUpdate"]["items"][itemId], count) << itemId;
    EXPECT_EQ(bought["bankUpdate"]["coins"], start["bankUpdate"]["coins"]);
    EXPECT_GT(bought["offers"][dealId]["lastPurchased"], 0);
    // With the price in hand again, only the cooldown can refuse the second purchase.
    Grant("coins", cost);
    EXPECT_TRUE(IsRefused("DailyDealPurchase", deal));

    // Bundles open on the second day.
    server.Admin({"clock", "86400"});
    auto bundle = BackendRequest("BuyVirtualGoodsRequest")
                      .Set("shortCode", "builders_bundle")
                      .Set("currencyShortCode", "gems")
                      .Set("quantity", 1);
    // The bundle costs 60 gems, as the test of the bundles shows (1050 down to 990), and a new
    // account has 50.
    EXPECT_EQ(player.Send(bundle).Errors()["currency"], "INSUFFICIENT_FUNDS");
    Grant("gems", 1000);
    // A week on, today's deals are those of the first day again, and the bundle has run out.
    server.Admin({"clock", "518400"});
    // There are gems enough by now, so lack of funds is no longer the reason.
    EXPECT_TRUE(player.Send(bundle).HasErrors());
    // The cooldown is over as well, and the coins are those granted before the refused purchase,
    // which took none.
    EXPECT_FALSE(IsRefused("DailyDealPurchase", deal));
}

TEST_F(AccountRules, DailyDealsTakeTurnsAndADealEndsWithItsDay) {
    Grant("coins", 10'000);
    std::set<std::string> seen;
    std::vector<std::string> yesterday;
    for (int day = 0; day < 7; ++day) {
        const std::vector<std::string> today = DailyDealsIn(player.Do("GetOffers"));
        // Stops here if the count is wrong, as the later days would only repeat the failure.
        ASSERT_EQ(today.size(), 3u) << "day " << day;
        // Empty on the first day, so the comparison starts with the second.
        for (const std::string& id : yesterday) {
            EXPECT_THAT(today, testing::Not(testing::Contains(id))) << "day " << day;
            EXPECT_TRUE(IsRefused("DailyDealPurchase", {{"OfferId", id}, {"Currency", "coins"}, {"Cost", 1}}));
        }
        seen.insert(today.begin(), today.end());
        yesterday = today;
        server.Admin({"clock", "86400"});
    }
    // Seven days of three deals make 21 showings, and they are shared among exactly seven
    // different deals.
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(AccountRules, BundlesOpenOnTheSecondDayAndTheirChestsGoIntoTheInventory) {
    Grant("gems", 1000);
    const auto buy = [&](const char* offerId) {
        return player.Send(BackendRequest("BuyVirtualGoodsRequest")
                               .Set("shortCode", offerId)
                               .Set("currencyShortCode", "gems")
                               .Set("quantity", 1));
    };
    // The gems are there, so it is the day that refuses the purchase; the offer is not shown yet
    // either.
    EXPECT_EQ(buy("builders_bundle").Errors()["code"], Protocol::SoftErrorCode);
    EXPECT_FALSE(player.Do("GetOffers")["offers"].contains("builders_bundle"));
    server.Admin({"clock", "86400"});
    const Json reply = buy("builders_bundle").ScriptData();
    // The chest is counted as an item instead of taking a slot, so it is opened by its id below.
    EXPECT_EQ(reply["inventoryUpdate"]["items"]["4003"], 1);
    // From 100 coins and 1050 gems: the bundle brings 600 coins and costs 60 gems.
    EXPECT_EQ(reply["bankUpdate"], Json({{"coins", 700}, {"gems", 990}}));
    EXPECT_GT(reply["offers"]["builders_bundle"]["lastPurchased"], 0);
    EXPECT_FALSE(IsRefused("OpenInventoryChest", {{"ChestId", 4003}}));

    // The 990 gems left would pay for another, so the message has to speak of buying again and not
    // of funds.
    const BackendResponse again = buy("builders_bundle");
    EXPECT_EQ(again.Errors()["code"], Protocol::SoftErrorCode);
    EXPECT_THAT(again.Errors()["message"].get<std::string>(), testing::HasSubstr("again"));
}

TEST_F(AccountRules, TheOperatorCanTurnAPlayerAway) {
    // The operator writes versions with dots and the client sends underscores. The parts count as
    // numbers: 1_0_9 is older than 1.0.10, though as text 9 sorts after 10.
    server.Admin({"min-version", "1.0.10", "https://store.example"});
    EXPECT_EQ(player.Do("PlayerLogin", {{"ClientVersion", "1_0_9"}}),
              Json({{"updateDetails", {{"store_url", "https://store.example"}}}}));
    EXPECT_TRUE(player.Do("PlayerLogin", {{"ClientVersion", "1_1_0"}}).contains("configBundle"));
    // Lifts the limit again, so that only the suspension is at work below.
    server.Admin({"min-version", "0", ""});

    server.Admin({"suspend", player.Id(), "on"});
    // A player who is online is told to log in again, and that login then shows the suspension and
    // no profile.
    player.TakeMessage(".ScriptMessage_ForceRelogin");
    EXPECT_EQ(player.LogIn(), Json({{"suspended", true}}));
    EXPECT_TRUE(IsRefused("GetOffers"));
    server.Admin({"suspend", player.Id(), "off"});
    // The suspension has cost the account nothing.
    EXPECT_EQ(player.LogIn(), start);
}

TEST_F(AccountRules, OnlyTheOperatorMakesADeveloper) {
    EXPECT_EQ(start["playerDetails"]["is_developer"], false);
    server.Admin({"developer", player.Id(), "on"});
    // The open game hears of the change at once; the login after it shows that the account keeps
    // it.
    EXPECT_EQ(player.TakeMessage(".ScriptMessage")["data"]["playerDetails"]["is_developer"], true);
    EXPECT_EQ(player.LogIn()["playerDetails"]["is_developer"], true);
    // The account is not the client's to change.
    player.Do("UpdatePlayerDetails",
              {{"DisplayName", "Rival"}, {"AvatarId", Constants::DefaultAvatarId}, {"is_developer", false}});
    EXPECT_EQ(player.LogIn()["playerDetails"]["is_developer"], true);
    server.Admin({"developer", player.Id(), "off"});
    EXPECT_EQ(player.LogIn()["playerDetails"]["is_developer"], false);
}

TEST_F(AccountRules, TheOperatorPushesOnlyToRegisteredDevices) {
    // No device has registered yet, so even a push to all reaches none.
    EXPECT_THAT(server.Admin({"push", "all", "hello", "none"}), testing::HasSubstr("Pushed to 0 devices"));
    const auto registration = [&](const char* os, const std::string& id) {
        return player.Send(BackendRequest("PushRegistrationRequest").Set("deviceOS", os).Set("pushId", id));
    };
    // Another system's name and an empty id are both turned down, and neither may count as a
    // device in the push below.
    EXPECT_TRUE(registration("APNS", "desktop-1").HasErrors());
    EXPECT_TRUE(registration("FCM", "").HasErrors());
    const BackendResponse accepted = registration("FCM", "desktop-1");
    ASSERT_FALSE(accepted.HasErrors());
    EXPECT_EQ(accepted.Text("registrationId"), player.Id());

    EXPECT_THAT(server.Admin({"push", player.Id(), "hello", "stonefray://play/screen?screen=StoreScreen"}),
                testing::HasSubstr("Pushed to 1 device."));
    const Json push = player.TakeMessage(".ScriptMessage_GenericPush")["data"];
    EXPECT_EQ(push["data"], Json({{"text", "hello"}, {"link", "stonefray://play/screen?screen=StoreScreen"}}));
    EXPECT_EQ(push["notification"], false);
    // A link that is not one of the game's own makes the command itself fail.
    EXPECT_ANY_THROW(server.Admin({"push", player.Id(), "hello", "javascript:alert(1)"}));
}

TEST_F(AccountRules, DishonestRequestsAreRefusedAndChangeNothing) {
    // A second player with a match under way, whose id the requests below try to use.
    TestClient other(server);
    other.LogIn();
    const Json othersMatch = other.StartComputerMatch()["matchId"];
    // Starts from the valid outfit and replaces one key, so that key alone can be the reason for a
    // refusal.
    const auto equipsWith = [&](const char* key, const Json& value) {
        Json equips = start["playerDecks"]["equips"];
        equips[key] = value;
        return Json{{"Equips", equips}};
    };
    const auto deckOf = [](const Json& cards) { return Json{{"SelectedDeckIndex", 1}, {"Decks", {{"1", cards}}}}; };
    const auto named = [](const std::string& name) { return Json{{"DisplayName", name}, {"AvatarId", 2117}}; };

    // Most rows stand at the edge of a limit. Deck index 5 is accepted elsewhere and 6 is not;
    // 2^32 + 1 would turn into a valid 1 if cut to 32 bits; seven emotes are one more than the
    // outfit's six. The names fail for markup, a line break, a mark that reverses the text, their
    // length, or a leading space.
    const std::pair<const char*, Json> events[] = {
        {"GameComplete",
         {{"MatchId", othersMatch}, {"Result", 0}, {"PlayerState", Json::object()}, {"userId", other.Id()}}},
        {"GameComplete", {{"MatchId", "' OR 1=1 --"}, {"Result", 0}, {"PlayerState", Json::object()}}},
        {"SubmitReplay", {{"Data", {{"matchId", othersMatch}}}}},
        {"UpgradeCard", {{"CardId", 1009}}},
        {"UpgradeCard", {{"CardId", 2117}}},
        // It has the coins, which are taken before the fragments are missed.
        {"UpgradeCard", {{"CardId", 1001}}},
        {"UpgradeCard", {{"CardId", "1001"}}},
        {"ChangeDeck", {{"SelectedDeckIndex", 6}}},
        {"ChangeDeck", {{"SelectedDeckIndex", (1LL << 32) + 1}}},
        {"ChangeDeck", deckOf({1001, 1002, 1005, 1007, 1009, 1501})},
        {"ChangeDeck", deckOf({1001, 1001, 1005, 1007, 1008, 1501})},
        {"ChangeDeck", deckOf({1001, 1501})},
        {"ChangeDeck", deckOf("1001")},
        {"EquipItems", equipsWith("avatar", 2118)},
        {"EquipItems", equipsWith("title", 2117)},
        {"EquipItems", equipsWith("emotes", std::vector<int>(7))},
        {"UpdatePlayerDetails", named("<b>Big</b>")},
        {"UpdatePlayerDetails", named("two\nlines")},
        {"UpdatePlayerDetails", named("\u202Esdrawkcab")},
        {"UpdatePlayerDetails", named(std::string(17, 'a'))},
        {"UpdatePlayerDetails", named("Z")},
        {"UpdatePlayerDetails", named(" Zed")},
        {"UpdatePlayerDetails", {{"DisplayName", "Zed"}, {"AvatarId", 2118}}},
        {"UpdatePlayerDetails", {{"DisplayName", "Zed"}, {"AvatarId", 2122}}},
        {"EquipItems", equipsWith("panel", {{"id", 2122}, {"bg", 1}, {"fg1", 2}, {"fg2", 3}})},
        {"EquipItems", equipsWith("decal", {{"id", start["playerDecks"]["equips"]["decal"]["id"]}, {"fg1", -1}})},
        {"OpenSlotChest", {{"SlotIndex", -1}}},
        {"OpenSlotChest", {{"SlotIndex", 0}}},
        {"OpenInventoryChest", {{"ChestId", 1001}}},
        {"DailyDealPurchase", {{"OfferId", "daily_deal_0"}, {"Currency", "coins"}, {"Cost", 1}}},
        {"DailyDealPurchase", {{"OfferId", "daily_deal_9"}, {"Currency", "coins"}, {"Cost", 1}}},
        {"SavePreferences", {{"Preferences", {{"essay", std::string(100'000, 'a')}}}}},
        {"GetMatchmakingConfig", {{"GameMode", "solitaire"}, {"VersionHash", "1"}}},
        {"CreateGuild", Json::object()}};
    // The soft code is required, so an error of another kind fails the check. The output is cut
    // because one row carries 100,000 characters.
    for (const auto& [eventKey, attributes] : events)
        EXPECT_TRUE(IsRefused(eventKey, attributes)) << eventKey << attributes.dump().substr(0, 200);

    auto purchase =
        BackendRequest("BuyVirtualGoodsRequest").Set("shortCode", "coins_small").Set("currencyShortCode", "gems");
    // Claims level 9 for a card that a new account has at level 1; the server must go by its own
    // record.
    Json boostedDeck = player.SearchRequest("tutorial").Body()["participantData"];
    boostedDeck["deck"]["1001"] = 9;
    // The third purchase has a proper quantity of 1, so only its currency is wrong.
    const BackendRequest requests[] = {
        purchase.Set("quantity", -1),
        purchase.Set("quantity", 1 << 30),
        purchase.Set("quantity", 1).Set("currencyShortCode", "coins"),
        BackendRequest("GetDownloadableRequest").Set("shortCode", "../server.db"),
        player.SearchRequest("tutorial").Set("participantData", boostedDeck),
        player.SearchRequest("arena").Set("matchShortCode", "Rematch").Set("matchGroup", othersMatch)};
    for (const BackendRequest& request : requests)
        EXPECT_TRUE(player.Send(request).HasErrors()) << request.Body().dump();

    // The upgrade takes its coins before it misses the fragments, so an equal profile also shows
    // that such a step is undone.
    EXPECT_EQ(player.LogIn(), start);
    EXPECT_EQ(other.Do("GetCurrentMatch")["matchId"], othersMatch);
}

} // namespace
} // namespace Stonefray
