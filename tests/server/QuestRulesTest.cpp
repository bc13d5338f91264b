/*
 * Reports finished matches to a test server and checks how they move a player's three quests, and
 * when quests can be claimed, skipped or refused. `Play` starts a match against the computer and
 * reports its result at once, so the figures in the report are the test's own choice. `Slots`
 * reads the quests back through a new login, while `start` keeps the first login as the state to
 * compare with. Tests that expect no effect compare the whole login reply, which would show a
 * change in anything else it carries.
 */
#include "support/TestServer.h"

#include "data/constants/Items.h"
#include "data/constants/Match.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Stonefray {
namespace {

using Constants::Result;

/// Reports are taken at their word on this server, which checks nothing: what is tested is what they count for.
class QuestRules : public testing::Test {
protected:
    // The report must name the match that the server has just opened, so each call starts one of
    // its own.
    Json Play(Result result, const Json& state, const std::string& mode = "arena") {
        const Json match = player.StartComputerMatch(mode);
        return player.Do("GameComplete", {{"MatchId", match["matchId"]}, {"Result", result}, {"PlayerState", state}});
    }
    bool IsRefused(std::string_view eventKey, const Json& attributes) {
        const BackendResponse response = player.SendEvent(eventKey, attributes);
        return response.HasErrors() && response.Errors()["code"] == Protocol::SoftErrorCode &&
               !response.Errors().value("message", "").empty();
    }
    Json Slots() { return player.LogIn()["quests"]["slots"]; }
    /// The server's clock, until an operator moves it. Read as the server reads it: `std::time` takes a coarser clock,
    /// which can still be in the last second when the server's has begun the next.
    static std::int64_t Now() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

    TestServer server{{"--computer-wait", "0", "--check-threads", "0"}};
    TestClient player{server};
    Json start = player.LogIn();
};

// Enough to finish all three of a new player's quests at once; other tests use it to get quests
// ready to claim.
const Json WonWithTroops{{"health", 3}, {"opponentHealth", 0}, {"troopsPlaced", 3}};

TEST_F(QuestRules, ANewPlayersQuestsRunFromTheStartAndOneWonMatchFinishesThem) {
    const Json& quests = start["quests"];
    ASSERT_EQ(quests["slots"].size(), 3);
    for (const Json& slot : quests["slots"]) {
        EXPECT_EQ(slot["lock"], false);
        EXPECT_GE(slot["goal"].get<int>(), 1);
        // Strictly earlier, so a quest that began in the present second would fail here.
        EXPECT_LT(slot["start"].get<std::int64_t>(), Now()) << slot.dump();
        // The default of 0 makes a reward without quest points fail the check instead of throwing.
        EXPECT_GT(slot["rewards"].value(Constants::QuestPointsId, 0), 0) << slot.dump();
        EXPECT_EQ(slot["curr"], 0);
    }

    const Json reply = Play(Result::Win, WonWithTroops);
    for (const Json& slot : reply["quests"]["slots"])
        EXPECT_EQ(slot["curr"], slot["goal"]) << slot.dump();
}

TEST_F(QuestRules, TheQuestTestAnswersADeveloperWithTheQuestsAsTheyStandAndRefusesAnyoneElse) {
    EXPECT_TRUE(IsRefused("TestQuest", Json::object()));
    server.Admin({"developer", player.Id(), "on"});
    const Json reply = player.Do("TestQuest", Json::object());
    EXPECT_EQ(reply["quests"]["slots"], start["quests"]["slots"]);
    // The second look, through a login, shows that the command left the stored quests alone as
    // well.
    EXPECT_EQ(Slots(), start["quests"]["slots"]);
}

TEST_F(QuestRules, ClaimingPaysOnceAndPutsAnotherQuestInTheSlot) {
    Play(Result::Win, WonWithTroops);
    int points = 0;
    for (int slot = 0; slot < 3; ++slot) {
        // Read anew in each round, because the claim replaces the quest and its rewards with it.
        const Json before = Slots()[slot];
        const Json reply = player.Do("ClaimQuestReward", {{"QuestSlot", slot}});
        points += before["rewards"][Constants::QuestPointsId].get<int>();
        // A new player has no quest points, so the balance equals the sum of the claims so far.
        EXPECT_EQ(reply["bankUpdate"][Constants::QuestPointsId], points);
        const Json after = reply["quests"]["slots"][slot];
        EXPECT_NE(after["id"], before["id"]);
        EXPECT_EQ(after["curr"], 0);
        EXPECT_LT(after["start"].get<std::int64_t>(), Now());
        // The slot now holds a new quest with no progress, so a repeated claim finds nothing to
        // pay.
        EXPECT_TRUE(IsRefused("ClaimQuestReward", {{"QuestSlot", slot}}));
    }
    // The first three quests fill the quest chest, which takes its points.
    EXPECT_EQ(points, Constants::RequiredQuestPointsForChest);
    EXPECT_EQ(player.Do("OpenQuestChest")["bankUpdate"][Constants::QuestPointsId], 0);
    // The first opening took the points down to 0, so a second has nothing to spend.
    EXPECT_TRUE(IsRefused("OpenQuestChest", {}));
}

TEST_F(QuestRules, ProgressCountsOnlyWhatEachQuestAsksForAndStopsAtItsGoal) {
    // The cases build on one another, as they share a player. Slot 0 gets its 1 from the first
    // loss and stays there after the second, slot 1 is moved by neither loss, and 9999 troops
    // bring slot 2 to its goal of 3.
    const std::tuple<const char*, Result, Json, std::vector<int>> cases[] = {
        {"a loss plays", Result::Lose, {{"health", 0}, {"opponentHealth", 2}}, {1, 0, 0}},
        {"quitting counts nothing", Result::Draw, WonWithTroops, {1, 0, 0}},
        {"a boast stops at the goal", Result::Lose, {{"troopsPlaced", 9999}}, {1, 0, 3}},
    };
    for (const auto& [label, result, state, expected] : cases) {
        const Json reply = Play(result, state);
        // A reply may leave the quests out, and then a login supplies them.
        const Json slots = reply.contains("quests") ? reply["quests"]["slots"] : Slots();
        for (size_t slot = 0; slot < expected.size(); ++slot)
            EXPECT_EQ(slots[slot]["curr"], expected[slot]) << label << ", slot " << slot;
    }
}

// A mode whose table awards no quests moves neither the quests nor the season along, nor pays, whatever it reports.
TEST_F(QuestRules, TrainingMatchesCountForNothing) {
    Json boast{{"health", 0}, {"opponentHealth", 3}};
    for (const char* figure : {"troopsPlaced", "spellsPlaced", "blocksDestroyed", "specialBlocksDestroyed",
                               "rowsComplete", "wallDamageDone"})
        boast[figure] = 500;
    for (int match = 0; match < 10; ++match)
        EXPECT_FALSE(Play(Result::Lose, boast, "training_match").contains("completed_challenges"));
    // Equal to the first login as a whole, so ten matches have left no trace in quests, season or
    // coins.
    EXPECT_EQ(player.LogIn(), start);
}

TEST_F(QuestRules, ASkipReplacesAnUnfinishedQuestAndThenRests) {
    const Json skipped = player.Do("SkipQuest", {{"Slot", 1}});
    EXPECT_NE(skipped["quests"]["slots"][1]["id"], start["quests"]["slots"][1]["id"]);
    const std::int64_t nextSkip = skipped["quests"]["nextSkipTime"];
    EXPECT_GT(nextSkip, Now());
    // Another slot than the one just skipped: the rest holds for all slots together.
    EXPECT_TRUE(IsRefused("SkipQuest", {{"Slot", 0}}));

    // The clock moves by an amount, not to a time: this lands one second past the end of the rest.
    // `Now` still matches the server here, but no longer does afterwards.
    server.Admin({"clock", std::to_string(nextSkip - Now() + 1)});
    Play(Result::Win, WonWithTroops);
    // A finished quest is claimed, not skipped.
    EXPECT_TRUE(IsRefused("SkipQuest", {{"Slot", 0}}));
    const Json unfinished = Slots()[1];
    // Makes sure that the win didn't finish the new quest too, or the last skip would be refused
    // for that reason.
    ASSERT_LT(unfinished["curr"], unfinished["goal"]);
    // That this skip works shows that the rest is over, so the refusal just above was due to the
    // finished quest.
    EXPECT_NE(player.Do("SkipQuest", {{"Slot", 1}})["quests"]["slots"][1]["id"], unfinished["id"]);
}

TEST_F(QuestRules, RequestsForSlotsThatDoNotExistAreRefused) {
    // Slots run from 0 to 2, so 3 and -1 lie just outside. The others ask for an unfinished
    // quest's reward, give the slot as text, or name no slot.
    const std::pair<const char*, Json> requests[] = {
        {"ClaimQuestReward", {{"QuestSlot", 3}}}, {"ClaimQuestReward", {{"QuestSlot", -1}}},
        {"ClaimQuestReward", {{"QuestSlot", 0}}}, {"SkipQuest", {{"Slot", 3}}},
        {"SkipQuest", {{"Slot", "0"}}},           {"ClaimQuestReward", Json::object()}};
    // An error of whatever kind will do here, unlike in `IsRefused`, which wants a soft one with a
    // message.
    for (const auto& [eventKey, attributes] : requests)
        EXPECT_TRUE(player.SendEvent(eventKey, attributes).HasErrors()) << eventKey << attributes.dump();
    EXPECT_EQ(player.LogIn(), start);
}

} // namespace
} // namespace Stonefray
