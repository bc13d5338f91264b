/*
 * Plays computer matches against a test server and checks what a season pays, from the calendar to
 * the change of seasons. Each test starts with a new server and a first login, acts through wins,
 * purchases and operator commands, and reads the replies. Star amounts and calendar dates are
 * worked out from the tables in the bundle beside the server's program, while the first tiers'
 * rewards are written out as literals.
 */
#include "support/TestServer.h"

#include "data/constants/Items.h"
#include "data/constants/Match.h"
#include "data/tables/GameTable.h"
#include "data/tables/GameTables.h"
#include "data/tables/SeasonTables.h"
#include "server/rules/Seasons.h"

#include <ctime>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Stonefray {
namespace {

using Constants::Result;
using testing::Contains;
using testing::Not;

// In seconds, as the calendar takes its time; the tables and the replies give season ends in
// milliseconds.
constexpr std::int64_t Day = 24 * 3600;

class Seasons : public testing::Test {
protected:
    // Starts a match of its own for each call, since the report must name the id that the start
    // returned. The reply to the report carries the stars, challenges and rewards that the tests
    // read.
    Json Win() {
        const Json match = player.StartComputerMatch();
        return player.Do("GameComplete", {{"MatchId", match["matchId"]},
                                          {"Result", Result::Win},
                                          {"PlayerState", {{"health", 2}, {"opponentHealth", 0}}}});
    }
    // Returns the whole response rather than its data, so that a test can also read the error of a
    // refused purchase.
    BackendResponse BuyPass() {
        return player.Send(BackendRequest("BuyVirtualGoodsRequest")
                               .Set("shortCode", "season_pass")
                               .Set("currencyShortCode", "gems")
                               .Set("quantity", 1));
    }
    int DailyStars() const { return tables.GameTable().GameData().season.daily_challenge_stars; }
    // The item's id depends on the season of the login passed in, so logins from two seasons name
    // two different passes.
    std::string Pass(const Json& login) const { return Constants::SeasonPassItemId(login["playerDetails"]["season"]); }

    // The order of these members matters: the client needs the running server, and the first login
    // needs the client.
    const GameTables tables = GameTables::LoadZip(LocalServer::Program().replace_filename("ConfigBundle.zip"));
    // Reports are taken at their word on this server, which checks nothing.
    TestServer server{{"--check-threads", "0"}};
    TestClient player{server};
    Json start = player.LogIn();
};

TEST_F(Seasons, TheCalendarFollowsTheFirstSeasonsEndWeekByWeek) {
    const std::int64_t firstEnd = tables.GameTable().GameData().season.end_time / 1000;
    const std::int64_t length = 7 * Day * tables.SeasonChallengesTable().NumWeeks();
    // Seasons count from 1, weeks from 0. A time long before the first season still gives season
    // 1, week 0. The end is exclusive: one second before it is week 3, the last of four, and the
    // end itself opens season 2. Eight days later is week 1, as 8 / 7 rounds down to 1.
    const struct {
        std::int64_t now;
        int season, week;
        std::int64_t end;
    } cases[] = {
        {firstEnd - 100 * Day, 1, 0, firstEnd},
        {firstEnd - length, 1, 0, firstEnd},
        {firstEnd - 1, 1, 3, firstEnd},
        {firstEnd, 2, 0, firstEnd + length},
        {firstEnd + 8 * Day, 2, 1, firstEnd + length},
        {firstEnd + length, 3, 0, firstEnd + 2 * length},
    };
    for (const auto& c : cases) {
        const Server::Seasons::Calendar calendar = Server::Seasons::CalendarAt(tables, c.now);
        EXPECT_EQ(calendar.season, c.season) << c.now;
        EXPECT_EQ(calendar.week, c.week) << c.now;
        EXPECT_EQ(calendar.endTime, c.end * 1000) << c.now;
    }
}

TEST_F(Seasons, TheWeeksFirstWinPaysItsStarsAndItsTierOnce) {
    const Json reply = Win();
    // Both numbers come from the login, as they depend on the day the test runs; in season 5, week
    // 2 the key below is "5|2|0".
    const int season = start["playerDetails"]["season"], week = start["playerDetails"]["season_week"];
    // The week's challenge comes first; the day's challenges that the same win finished follow it.
    EXPECT_EQ(reply["inventoryUpdate"]["items"]["season_star"], 10 + 2 * DailyStars());
    ASSERT_EQ(reply["completed_challenges"]["list"].size(), 3);
    EXPECT_EQ(reply["completed_challenges"]["list"][0]["quest_id"], 100);
    EXPECT_EQ(reply["completed_challenges"]["list"][0]["stars"], 10);
    EXPECT_EQ(reply["completed_challenges"]["list"][0]["weekly"], true);
    EXPECT_EQ(reply["season_rewards"]["pending"], Json::parse(R"([{"id": "coins", "count": 100}])"));
    EXPECT_EQ(reply["quests"]["weekly"][std::to_string(season) + "|" + std::to_string(week) + "|0"], 1);

    const Json again = Win();
    EXPECT_FALSE(again.contains("completed_challenges"));
    EXPECT_FALSE(again.contains("season_rewards"));
    // Stars must outlast the server's process, and a tier already paid must not be announced again
    // by the login that follows.
    server.Restart();
    player.connection.Reset();
    const Json login = player.LogIn();
    EXPECT_EQ(login["inventoryUpdate"]["items"]["season_star"], 10 + 2 * DailyStars());
    EXPECT_FALSE(login.contains("completed_challenges"));
    EXPECT_FALSE(login.contains("season_rewards"));
}

TEST_F(Seasons, AQuestThatAMatchFinishesPaysItsDailyStarsOnceWhetherClaimedOrNot) {
    // With no stars to pay, the comparisons below would hold even if a quest paid twice.
    ASSERT_GT(DailyStars(), 0);
    // A new player's first win finishes the quests to play and to win a battle, not the one to place three troops.
    const Json first = Win();
    // Leaves out the weekly challenge but keeps the order, so row 0 is quest 1 and row 1 is quest
    // 2.
    std::vector<Json> daily;
    for (const Json& challenge : first["completed_challenges"]["list"])
        if (!challenge["weekly"].get<bool>())
            daily.push_back(challenge);
    ASSERT_EQ(daily.size(), 2) << first["completed_challenges"].dump();
    for (const auto& [row, questId] : {std::pair{0, 1}, std::pair{1, 2}}) {
        EXPECT_EQ(daily[row]["quest_id"], questId);
        EXPECT_EQ(daily[row]["stars"], DailyStars());
        EXPECT_EQ(daily[row]["goal"], 1);
        EXPECT_EQ(daily[row]["premium"], false);
    }
    const int stars = first["inventoryUpdate"]["items"]["season_star"];

    // A finished quest left unclaimed pays nothing more; claiming it pays its own rewards but no stars.
    const Json again = Win();
    EXPECT_FALSE(again.contains("completed_challenges"));
    // A reply may leave out a count that did not change; the default then stands in for it, while
    // a different count still fails.
    EXPECT_EQ(again["inventoryUpdate"]["items"].value("season_star", stars), stars);
    const Json claimed = player.Do("ClaimQuestReward", {{"QuestSlot", 0}});
    EXPECT_FALSE(claimed.contains("completed_challenges"));
    EXPECT_EQ(player.LogIn()["inventoryUpdate"]["items"]["season_star"], stars);
}

TEST_F(Seasons, ThePassPaysThePremiumRewardsOfTiersReachedAtOnceAndOnlyOnce) {
    // A new player has too few gems, and nothing changes.
    const BackendResponse refused = BuyPass();
    EXPECT_EQ(refused.Errors()["code"], Protocol::SoftErrorCode);
    const Json unchanged = player.LogIn();
    EXPECT_EQ(unchanged["bankUpdate"], start["bankUpdate"]);
    EXPECT_EQ(unchanged["inventoryUpdate"], start["inventoryUpdate"]);

    // This win reaches the first tier without the pass, so its premium reward falls due only at
    // the purchase. The coins were paid here and must not appear again in the purchase's pending
    // list.
    Win();
    server.Admin({"grant", "all", "gems", "300"});
    const BackendResponse bought = BuyPass();
    ASSERT_FALSE(bought.HasErrors()) << bought.Errors().dump();
    const Json reply = bought.ScriptData();
    EXPECT_EQ(reply["inventoryUpdate"]["items"][Pass(start)], 1);
    EXPECT_EQ(reply["inventoryUpdate"]["items"]["2119"], 1);
    EXPECT_EQ(reply["season_rewards"]["pending"], Json::parse(R"([{"id": "2119", "count": 1}])"));
    EXPECT_FALSE(reply["offers"].contains("season_pass"));

    // More gems come first, so that the refusal speaks for the pass already owned and not for an
    // empty purse.
    server.Admin({"grant", "all", "gems", "300"});
    EXPECT_EQ(BuyPass().Errors()["code"], Protocol::SoftErrorCode);
    // The next tier pays both sides as it is reached.
    Json tier;
    // Stops at the first win that reaches a tier; the bound ends the loop if none does, and the
    // checks for the new rewards then fail.
    for (int match = 0; match < 20 && !tier.contains("season_rewards"); ++match)
        tier = Win();
    const Json& pending = tier["season_rewards"]["pending"];
    EXPECT_THAT(pending, Contains(Json({{"id", "4001"}, {"count", 1}})));
    EXPECT_THAT(pending, Contains(Json({{"id", "gems"}, {"count", 20}})));
    EXPECT_THAT(pending, Not(Contains(Json({{"id", "2119"}, {"count", 1}}))));
}

TEST_F(Seasons, AfterTheSeasonsEndTheNextLoginIsInTheNextSeasonAndKeepsWhatWasEarned) {
    server.Admin({"grant", "all", "gems", "300"});
    Win();
    ASSERT_FALSE(BuyPass().HasErrors());
    const Json before = player.LogIn();
    const std::int64_t end = before["playerDetails"]["season_end_time"];
    // The command takes an offset from the real time in seconds. With the end ten days away it is
    // 864000 + 3600, which puts the server one hour into the next season.
    server.Admin({"clock", std::to_string(end / 1000 - std::time(nullptr) + 3600)});

    const Json after = player.LogIn();
    EXPECT_EQ(after["playerDetails"]["season"], before["playerDetails"]["season"].get<int>() + 1);
    EXPECT_EQ(after["playerDetails"]["season_week"], 0);
    EXPECT_GT(after["playerDetails"]["season_end_time"], end);
    EXPECT_EQ(after["inventoryUpdate"]["items"]["season_star"], 0);
    EXPECT_EQ(after["quests"]["weekly"], Json::object());
    EXPECT_TRUE(after["offers"].contains("season_pass"));
    EXPECT_EQ(after["offers"]["season_pass"]["content_items"], Json({{Pass(after), 1}}));
    // The stars and weekly progress start over, but items earned or bought in the old season stay,
    // its pass included.
    for (const std::string& earned : {std::string("2119"), Pass(before)})
        EXPECT_EQ(after["inventoryUpdate"]["items"][earned], 1) << earned;
    EXPECT_EQ(after["bankUpdate"]["coins"], before["bankUpdate"]["coins"]);

    const Json reply = Win();
    // Only the week's challenge pays here: the daily quests finished before the change bring no
    // second stars. Ten stars are enough for the first tier, and without the new pass only its
    // coins are due.
    EXPECT_EQ(reply["inventoryUpdate"]["items"]["season_star"], 10);
    EXPECT_EQ(reply["season_rewards"]["pending"], Json::parse(R"([{"id": "coins", "count": 100}])"));
}

} // namespace
} // namespace Stonefray
