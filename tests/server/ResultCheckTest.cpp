#include "server/match/ResultCheck.h"
#include "battle/sim/MatchDetails.h"
#include "battle/sim/ReplayCheck.h"
#include "battle/sim/turns/SerialisableState.h"
#include "devtools/RandomPlay.h"
#include "server/rules/Matches.h"
#include "support/MatchTest.h"
#include "support/TestServer.h"

namespace Stonefray {
namespace {

using Constants::Result;
using Server::MatchRecord;

SerialisableState::Peer PeerWith(int playerIndex, std::string turns, bool ai = false) {
    return {.playerIndex = playerIndex, .peerId = playerIndex + 1, .ai = ai, .turnStreamBase64 = std::move(turns)};
}

/// The turns that a combined record holds, by player index.
std::map<int, std::string> TurnsOf(const std::optional<SerialisableState>& record) {
    std::map<int, std::string> turns;
    if (record)
        for (const SerialisableState::Peer& peer : record->peerDetails)
            turns[peer.playerIndex] = peer.turnStreamBase64;
    return turns;
}

// Each side's turns are taken from that side's own device, whatever the other device claims to have received.
TEST(CombinedRecord, TakesEachSidesTurnsFromItsOwnDevice) {
    MatchRecord online{.id = "m", .participants = {{.playerId = "ann", .peerId = 1}, {.playerId = "bob", .peerId = 2}}};
    MatchRecord computer{.id = "c", .participants = {{.playerId = "ann", .peerId = 1}}};
    const SerialisableState anns{.peerDetails = {PeerWith(0, "ann's own"), PeerWith(1, "bob as ann claims")}};
    const SerialisableState bobs{.peerDetails = {PeerWith(0, "ann as bob received"), PeerWith(1, "bob's own")}};
    const SerialisableState annAlone{.peerDetails = {PeerWith(0, "ann's own"), PeerWith(1, "", true)}};
    const SerialisableState withoutOwn{.peerDetails = {PeerWith(1, "bob as ann claims")}};

    const struct {
        const char* name;
        const MatchRecord& match;
        std::map<std::string, SerialisableState> records;
        bool othersStandIn;
        std::map<int, std::string> expected;
    } cases[] = {
        {"both records", online, {{"ann", anns}, {"bob", bobs}}, false, {{0, "ann's own"}, {1, "bob's own"}}},
        {"one record", online, {{"ann", anns}}, false, {}},
        {"one record, standing in", online, {{"bob", bobs}}, true, {{0, "ann as bob received"}, {1, "bob's own"}}},
        {"a record without its own side", online, {{"ann", withoutOwn}, {"bob", bobs}}, false, {{1, "bob's own"}}},
        {"against the computer", computer, {{"ann", annAlone}}, false, {{0, "ann's own"}, {1, ""}}},
        {"a stranger's record", computer, {{"eve", annAlone}}, false, {}},
    };
    for (const auto& [name, match, records, othersStandIn, expected] : cases)
        EXPECT_EQ(TurnsOf(Server::CombinedRecord(match, records, othersStandIn)), expected) << name;
}

/// Battles played here on matches that a real server made, and reported to it.
class CheckedResults : public MatchTest {
protected:
    CheckedResults() { player.LogIn(); }

    struct Played {
        Json match;
        SerialisableState record;
        ReplayResult result;
    };

    /// A match against the computer in which the player does nothing, or plays at random.
    Played Play(std::optional<std::uint32_t> randomSeed = std::nullopt) {
        Played played{.match = player.StartComputerMatch()};
        Load(MatchDetails::Create(played.match), player.Id());
        const Object listener;
        Game().OnReplayRecorded.Add(&listener, [&](const SerialisableState& record) { played.record = record; });
        const DecisionWatch watch;
        while (!Game().IsGamePlaying())
            RunFrames(1);
        std::optional<RandomPlay> local;
        if (randomSeed)
            local.emplace(0, *randomSeed);
        RunUntil(GameState::GAME_OVER_SEQUENCE);
        played.result = watch.Result().value();
        return played;
    }

    Json Report(const Played& played, Result result, const Json& state = {{"health", 0}, {"opponentHealth", 3}}) {
        player.Do("SubmitReplay", {{"Data", JsonSerializer::Write(played.record)}});
        return player.Do("GameComplete",
                         {{"MatchId", played.match["matchId"]}, {"Result", result}, {"PlayerState", state}});
    }

    TestServer server{{"--computer-wait", "0", "--replay-wait", "5"}};
    TestClient player{server};
};

// The server plays the match again from its record, so a claimed win that the turns do not give pays nothing and
// counts as the loss that it was, while the honest report of the same kind of match is paid as before.
TEST_F(CheckedResults, AReportIsPaidOnTheResultThatTheRecordGives) {
    const struct {
        const char* name;
        Result reported;
        bool paid;
    } cases[] = {{"honest", Result::Lose, true}, {"forged", Result::Win, false}};
    for (const auto& [name, reported, paid] : cases) {
        SCOPED_TRACE(name);
        const Played played = Play();
        ASSERT_EQ(played.result.Winner, 1) << "an idle player loses to the computer";
        const Json reply = Report(played, reported);
        EXPECT_EQ(reply["xp"].empty(), !paid);
        // Counted as the loss that it was: the computer's rating does not fall.
        const Json& computer = played.match["matchData"]["matchmakingConfig"]["ai"];
        EXPECT_GE(reply["endSkillRating"][computer["persona_id"].get<std::string>()], computer["skill"]);
        EXPECT_EQ(reply.contains("chestReward"), false);
        EXPECT_EQ(player.Do("GetCurrentMatch").contains("matchId"), false);
    }
}

// Whoever wins, an honest report of a match that both sides played is paid as the record has it.
TEST_F(CheckedResults, AnHonestReportOfAPlayedMatchIsPaid) {
    for (const std::uint32_t seed : {3u, 4u}) {
        SCOPED_TRACE(seed);
        const Played played = Play(seed);
        const Json reply = Report(played, played.result.Winner == 0 ? Result::Win : Result::Lose);
        EXPECT_FALSE(reply["xp"].empty());
    }
}

// What a match pays and counts comes from the match as the check played it, never from the figures that the game
// reports: a report that inflates every figure is paid exactly what the played match earned.
TEST_F(CheckedResults, WhatPaysIsCountedByTheCheckNotTheReport) {
    Json boast{{"health", 3}, {"opponentHealth", 0}};
    for (const char* figure : {"troopsPlaced", "spellsPlaced", "blocksDestroyed", "specialBlocksDestroyed",
                               "rowsComplete", "wallDamageDone"})
        boast[figure] = 500;
    const Played played = Play(5);
    const SideFigures& figures = played.result.Figures[0];
    EXPECT_GT(figures.TroopsPlaced + figures.SpellsPlaced, 0) << "the random player plays cards";
    const Json reply = Report(played, played.result.Winner == 0 ? Result::Win : Result::Lose, boast);
    const auto paid = [&](const char* path) { return reply.value(Json::json_pointer(path), 0); };
    EXPECT_EQ(paid("/xp/hearts"), 2 * std::min(figures.WallDamageDone, Server::MaxHeartsCounted));
    EXPECT_EQ(paid("/xp/lines"), std::min(figures.RowsComplete, Server::MaxLinesCounted));
    EXPECT_EQ(paid("/inventoryUpdate/items/2000"), std::min(figures.BlocksDestroyed, Server::MaxBlocksCounted));
    // The first quests: a match played, a match won, and three troops placed.
    const Json& slots = reply["quests"]["slots"];
    EXPECT_EQ(slots[1]["curr"], played.result.Winner == 0 ? 1 : 0);
    EXPECT_EQ(slots[2]["curr"], std::min(figures.TroopsPlaced, 3));
}

} // namespace
} // namespace Stonefray
