#include "server/match/ResultCheck.h"
#include "battle/sim/MatchDetails.h"
#include "battle/sim/ReplayCheck.h"
#include "battle/sim/turns/SerialisableState.h"
#include "devtools/RandomPlay.h"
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

    Json Report(const Played& played, Result result) {
        player.Do("SubmitReplay", {{"Data", JsonSerializer::Write(played.record)}});
        return player.Do("GameComplete", {{"MatchId", played.match["matchId"]},
                                          {"Result", result},
                                          {"PlayerState", {{"health", 0}, {"opponentHealth", 3}}}});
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

} // namespace
} // namespace Stonefray
