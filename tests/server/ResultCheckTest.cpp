#include "server/match/ResultCheck.h"
#include "battle/sim/MatchDetails.h"
#include "battle/sim/ReplayCheck.h"
#include "battle/sim/turns/PeerUpdate.h"
#include "battle/sim/turns/SerialisableState.h"
#include "data/GlobalConfig.h"
#include "data/constants/Cards.h"
#include "data/constants/Match.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/GameMode.h"
#include "data/tables/GameTables.h"
#include "devtools/RandomPlay.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/serialisers/RawBinarySerialiser.h"
#include "platform/relay/RelayClient.h"
#include "server/Realm.h"
#include "server/match/RelayedTurns.h"
#include "server/rules/Matches.h"
#include "support/MatchTest.h"
#include "support/TestServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace Stonefray {
namespace {

using Constants::Result;
using Server::MatchRecord;
using Reach = Server::RelayedTurns::Reach;
using testing::ElementsAre;

using namespace std::chrono_literals;

/// The payload of a peer update in which a side's game sends these turns as its own, and claims others of its
/// opponent, and to hold the opponent's turns up to a number.
std::vector<std::uint8_t> UpdateFrom(std::string_view matchId, int playerIndex, const TurnStream& own,
                                     const TurnStream& opponents = {}, int holds = 0) {
    PeerUpdate update{.m_FromPlayerIndex = static_cast<std::uint8_t>(playerIndex),
                      .m_MatchIdCheck = Simulation::CalcMatchIdCheck(matchId)};
    update.m_AcknowledgedTurns[1 - playerIndex] = static_cast<std::uint16_t>(holds);
    update.m_TurnStreams[playerIndex] = own;
    update.m_TurnStreams[1 - playerIndex] = opponents;
    RawBinarySerialiser payload;
    update.Write(payload);
    return {payload.GetData().begin(), payload.GetData().end()};
}

/// Turns `first` to `last`, each with as many commands as the function gives for its number.
TurnStream TurnsWith(
    int first, int last, const std::function<int(int)>& commands = [](int) { return 0; }, int playerIndex = 0) {
    TurnStream turns;
    for (int number = first; number <= last; ++number) {
        SimulationTurn turn{number};
        for (int i = 0; i < commands(number); ++i)
            turn.m_UserCommands.push_back(std::make_shared<UserCommandSelectCard>(playerIndex, i % 4));
        turns.Add(std::move(turn));
    }
    return turns;
}

/// Each turn's number and how many commands it holds: "3:1".
std::vector<std::string> Summary(const std::optional<TurnStream>& turns) {
    std::vector<std::string> summary;
    if (turns)
        for (const SimulationTurn& turn : turns->m_Turns)
            summary.push_back(fmt::format("{}:{}", turn.m_TurnNumber, turn.m_UserCommands.size()));
    return summary;
}

std::vector<std::string> Summary(const std::optional<SerialisableState::Peer>& peer) {
    return Summary(peer ? peer->Turns() : std::nullopt);
}

constexpr std::string_view MatchId = "5a1b2c3d4e5f";

/// The opening turns, which every device makes up empty for each side, and the summaries of the turns after them.
std::vector<std::string> Opening(std::vector<std::string> after = {}) {
    std::vector<std::string> summary;
    for (int number = 0; number < Simulation::TurnBuffer; ++number)
        summary.push_back(fmt::format("{}:0", number));
    summary.insert(summary.end(), after.begin(), after.end());
    return summary;
}

// The relay keeps what a side's game sent as its own turns, first copy first, and takes nobody's word for the
// other side's turns; an update that the other game would drop adds nothing. The opening turns are empty whatever a
// game sends for them, or if it never sends them, as on every device.
TEST(RelayedTurns, KeepEachSidesOwnTurnsAsTheyWereFirstPassedOn) {
    const std::string id(MatchId);
    constexpr int T = Simulation::TurnBuffer;
    Server::RelayedTurns relayed;
    const auto three = [](int number) { return number == T + 2 ? 3 : 0; };
    relayed.Take(id, 0, UpdateFrom(MatchId, 0, TurnsWith(T, T + 3, three), TurnsWith(T, T + 5, three)));
    // Sent again with other commands, and with a gap that a later update fills.
    relayed.Take(id, 0, UpdateFrom(MatchId, 0, TurnsWith(T + 2, T + 3, [](int) { return 1; })));
    relayed.Take(id, 0, UpdateFrom(MatchId, 0, TurnsWith(T + 5, T + 6)));
    const auto after = [](int from, std::vector<int> commands) {
        std::vector<std::string> summary;
        for (const int count : commands)
            summary.push_back(fmt::format("{}:{}", from++, count));
        return summary;
    };
    EXPECT_THAT(Summary(relayed.PeerOf(id, 0)), Opening(after(T, {0, 0, 3, 0})));
    relayed.Take(id, 0, UpdateFrom(MatchId, 0, TurnsWith(T + 4, T + 4)));
    EXPECT_THAT(Summary(relayed.PeerOf(id, 0)), Opening(after(T, {0, 0, 3, 0, 0, 0, 0})));
    EXPECT_FALSE(relayed.PeerOf(id, 1)) << "what a side says of the other side's turns";

    // From the other seat: an update that names another sender, or another match, is not played by anyone.
    relayed.Take(id, 1, UpdateFrom(MatchId, 0, TurnsWith(1, T + 1)));
    relayed.Take(id, 1, UpdateFrom("ffff", 1, TurnsWith(1, T + 1)));
    relayed.Take(id, 1, Bytes{1, 2, 3});
    EXPECT_FALSE(relayed.PeerOf(id, 1));
    // Commands in the opening turns are not played, and a side whose opening turns were never sent has them all the
    // same: a game stops sending them once the other side's game says that it holds them.
    relayed.Take(id, 1, UpdateFrom(MatchId, 1, TurnsWith(2, 2, [](int) { return 2; })));
    EXPECT_THAT(Summary(relayed.PeerOf(id, 1)), Opening());
    relayed.Take(id, 1, UpdateFrom(MatchId, 1, TurnsWith(T, T + 1)));
    EXPECT_THAT(Summary(relayed.PeerOf(id, 1)), Opening(after(T, {0, 0})));

    relayed.ForgetOlderThan(Server::RelayedTurns::Clock::now() + 1s);
    EXPECT_FALSE(relayed.PeerOf(id, 0));
}

// A side is named once it has been away for the seat's grace while the other, heard all along, waits on its turns:
// one that never came, one that came and sent nothing, one that stopped; or once its seat is free. In lock-step the
// side that waits is the one ahead, so neither is named while both play, once both have stopped, or while the one who
// waits is unheard itself; a stall of the relay starts the wait again; and a turn numbered far beyond what was sent is
// no play.
TEST(RelayedTurns, NameASideThatTheOtherWaitsOnOnceItHasBeenAwayForTheGrace) {
    using Clock = Server::RelayedTurns::Clock;
    constexpr auto Grace = 45s;
    constexpr int T = Simulation::TurnBuffer;
    constexpr int Joins = -1;
    constexpr int Leaves = -2;
    constexpr int FarAhead = T + 900;
    /// Each second from `from` to `to`, a side takes its seat or sends its own turns up to a number.
    struct Step {
        int from, to, side, upTo;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        int askAt;
        std::vector<int> named;
    } cases[] = {
        {"bob never comes", {{0, 0, 0, Joins}, {1, 46, 0, T + 3}}, 46, {1}},
        {"bob not yet come", {{0, 0, 0, Joins}, {1, 46, 0, T + 3}}, 45, {}},
        {"bob sends nothing", {{0, 0, 0, Joins}, {10, 10, 1, Joins}, {11, 56, 0, T + 3}}, 56, {1}},
        {"bob sends nothing yet", {{0, 0, 0, Joins}, {10, 10, 1, Joins}, {11, 56, 0, T + 3}}, 55, {}},
        {"bob stops", {{0, 0, 0, Joins}, {0, 0, 1, Joins}, {1, 46, 0, T + 5}, {1, 1, 1, T + 3}}, 46, {1}},
        {"bob stops, but ann is unheard",
         {{0, 0, 0, Joins}, {0, 0, 1, Joins}, {1, 1, 0, T + 5}, {1, 1, 1, T + 3}},
         46,
         {}},
        {"the relay stalls, and hears ann first",
         {{0, 0, 0, Joins}, {0, 0, 1, Joins}, {1, 10, 0, T + 5}, {1, 10, 1, T + 4}, {50, 50, 0, T + 6}},
         50,
         {}},
        {"both play",
         {{0, 0, 0, Joins},
          {0, 0, 1, Joins},
          {1, 49, 0, T + 3},
          {1, 49, 1, T + 3},
          {50, 58, 0, T + 90},
          {50, 58, 1, T + 88}},
         58,
         {}},
        {"both have stopped", {{0, 0, 0, Joins}, {0, 0, 1, Joins}, {1, 100, 0, T + 5}, {1, 100, 1, T + 5}}, 100, {}},
        {"bob's seat is free",
         {{0, 0, 0, Joins}, {0, 0, 1, Joins}, {1, 10, 0, T + 5}, {1, 9, 1, T + 4}, {10, 10, 1, Leaves}},
         11,
         {1}},
        {"bob's seat is free, but ann is unheard",
         {{0, 0, 0, Joins}, {0, 0, 1, Joins}, {1, 10, 0, T + 5}, {1, 9, 1, T + 4}, {10, 10, 1, Leaves}},
         20,
         {}},
        {"bob's turn far ahead", {{0, 0, 0, Joins}, {0, 0, 1, Joins}, {1, 46, 0, T + 3}, {1, 1, 1, FarAhead}}, 46, {1}},
    };
    const std::string id(MatchId);
    for (const auto& [name, steps, askAt, named] : cases) {
        SCOPED_TRACE(name);
        const Clock::time_point start = Clock::now();
        Server::RelayedTurns relayed;
        std::array<bool, 2> seated{};
        for (int second = 0; second <= askAt; ++second)
            for (const auto [from, to, side, upTo] : steps) {
                if (second < from || second > to)
                    continue;
                const Clock::time_point at = start + std::chrono::seconds(second);
                if (upTo == Joins) {
                    relayed.NoteJoining(id, side, at);
                    seated[side] = true;
                } else if (upTo == Leaves) {
                    relayed.NoteLeaving(id, side);
                    seated[side] = false;
                } else {
                    // Only what reached the other side's game is kept, and shows how far the sender has played.
                    relayed.Take(id, side, UpdateFrom(MatchId, side, TurnsWith(upTo == FarAhead ? upTo : T, upTo)),
                                 seated[1 - side] ? Reach::Listener : Reach::Nobody, at);
                }
            }
        const Clock::time_point asked = start + std::chrono::seconds(askAt);
        std::vector<int> found;
        for (const Server::RelayedTurns::EmptySeat& seat : relayed.TakeEmptySeats(Grace, asked))
            found.push_back(seat.playerIndex);
        EXPECT_EQ(found, named);
        EXPECT_TRUE(relayed.TakeEmptySeats(Grace, asked).empty()) << "named once";
    }
}

// A game holds no turn of the other side but those that the relay gave it: in a match heard from its start, one that
// says it holds more is named at once, while in one that began before the record nothing shows what it was given.
// The turns that a game says it holds count as the other side's play, even those that reached it while it was quiet;
// those that reached it while it was quiet and that it never says it holds are nobody's play.
TEST(RelayedTurns, TakeAGameAtItsWordOnlyForTheTurnsThatItWasGiven) {
    using Clock = Server::RelayedTurns::Clock;
    constexpr auto Grace = 45s;
    constexpr int T = Simulation::TurnBuffer;
    const struct {
        const char* name;
        bool fromStart;
        Reach annsReach;
        int bobHolds;
        int askAt;
        std::vector<int> named;
    } cases[] = {
        {"bob holds what he was never given", true, Reach::Listener, T + 9, 2, {1}},
        {"bob holds what he was given", true, Reach::Listener, T + 5, 2, {}},
        {"bob holds more, in a match begun before the record", false, Reach::Listener, T + 9, 2, {}},
        {"bob holds what reached him while quiet, and stops", true, Reach::QuietSeat, T + 5, 47, {1}},
        {"bob lacks what reached him while quiet", true, Reach::QuietSeat, T - 1, 47, {}},
    };
    const std::string id(MatchId);
    for (const auto& [name, fromStart, annsReach, bobHolds, askAt, named] : cases) {
        SCOPED_TRACE(name);
        const Clock::time_point start = Clock::now();
        Server::RelayedTurns relayed;
        if (fromStart)
            relayed.NoteStarting(id, start);
        relayed.NoteJoining(id, 0, start);
        relayed.NoteJoining(id, 1, start);
        for (int second = 1; second <= askAt; ++second) {
            const Clock::time_point at = start + std::chrono::seconds(second);
            relayed.Take(id, 0, UpdateFrom(MatchId, 0, TurnsWith(T, T + 5)), annsReach, at);
            if (second == 1)
                relayed.Take(id, 1, UpdateFrom(MatchId, 1, TurnsWith(T, T + 2), {}, bobHolds), Reach::Listener, at);
        }
        std::vector<int> found;
        for (const Server::RelayedTurns::EmptySeat& seat :
             relayed.TakeEmptySeats(Grace, start + std::chrono::seconds(askAt)))
            found.push_back(seat.playerIndex);
        EXPECT_EQ(found, named);
    }
}

// Between people, the check plays what the relay passed on, whoever sends a record and whenever; a device's record
// only goes on from where the relay stopped hearing its side because the opponent had left. Against the computer,
// the player's own record is played.
TEST(CombinedRecord, PlaysTheRelaysTurnsBetweenPeopleAndThePlayersOwnAgainstTheComputer) {
    const std::string id(MatchId);
    const MatchRecord online{.id = id,
                             .participants = {{.playerId = "ann", .peerId = 1}, {.playerId = "bob", .peerId = 2}}};
    const MatchRecord computer{.id = id, .participants = {{.playerId = "ann", .peerId = 1}}};
    const auto record = [](const TurnStream& first, const TurnStream& second, bool ai = false) {
        SerialisableState state{.matchId = std::string(MatchId)};
        for (int index = 0; index < 2; ++index) {
            SerialisableState::Peer& peer = state.peerDetails.emplace_back(
                SerialisableState::Peer{.playerIndex = index, .peerId = index + 1, .ai = ai && index == 1});
            peer.SetTurns(index == 0 ? first : second);
        }
        return state;
    };
    const auto busy = [](int) { return 2; };
    // Each device sends its own side busier than it was, and its opponent's idle.
    const SerialisableState annsForgery = record(TurnsWith(0, 9, busy), TurnsWith(0, 9));
    const SerialisableState bobsForgery = record(TurnsWith(0, 9), TurnsWith(0, 9, busy));
    const SerialisableState annLonger = record(TurnsWith(0, 8), TurnsWith(0, 4));

    Server::RelayedTurns both, annOnly, bobLeft;
    for (Server::RelayedTurns* relayed : {&both, &annOnly, &bobLeft})
        relayed->Take(id, 0, UpdateFrom(MatchId, 0, TurnsWith(1, 5)));
    for (Server::RelayedTurns* relayed : {&both, &bobLeft})
        relayed->Take(id, 1, UpdateFrom(MatchId, 1, TurnsWith(1, relayed == &both ? 5 : 3)));
    bobLeft.NoteLeaving(id, 1);

    const Server::RelayedTurns nothing;
    using Summaries = std::vector<std::vector<std::string>>;
    const Summaries relayedIdle{{"0:0", "1:0", "2:0", "3:0", "4:0", "5:0"}, {"0:0", "1:0", "2:0", "3:0", "4:0", "5:0"}};
    const Summaries annPlaysOn{{"0:0", "1:0", "2:0", "3:0", "4:0", "5:0", "6:0", "7:0", "8:0"},
                               {"0:0", "1:0", "2:0", "3:0", "4:0", "5:0", "6:0", "7:0", "8:0"}};
    const Summaries annsOwn{{"0:2", "1:2", "2:2", "3:2", "4:2", "5:2", "6:2", "7:2", "8:2", "9:2"},
                            {"0:0", "1:0", "2:0", "3:0", "4:0", "5:0", "6:0", "7:0", "8:0", "9:0"}};
    const struct {
        const char* name;
        const MatchRecord& match;
        std::map<std::string, SerialisableState> records;
        const Server::RelayedTurns& relayed;
        Summaries expected;
    } cases[] = {
        {"both forged", online, {{"ann", annsForgery}, {"bob", bobsForgery}}, both, relayedIdle},
        {"reported first", online, {{"bob", bobsForgery}}, both, relayedIdle},
        {"no records", online, {}, both, relayedIdle},
        {"a side never heard", online, {{"ann", annsForgery}, {"bob", bobsForgery}}, annOnly, {}},
        {"nothing relayed", online, {{"ann", annsForgery}, {"bob", bobsForgery}}, nothing, {}},
        {"bob left", online, {{"ann", annLonger}, {"bob", bobsForgery}}, bobLeft, annPlaysOn},
        {"against the computer", computer, {{"ann", annsForgery}}, nothing, annsOwn},
        {"a stranger's record", computer, {{"eve", annsForgery}}, nothing, {}},
        {"a record without its own side",
         computer,
         {{"ann", {.peerDetails = {annsForgery.peerDetails[1]}}}},
         nothing,
         {}},
    };
    for (const auto& [name, match, records, relayed, expected] : cases) {
        const std::optional<SerialisableState> combined = Server::CombinedRecord(match, records, relayed);
        Summaries summaries;
        if (combined)
            for (const SerialisableState::Peer& peer : combined->peerDetails)
                summaries.push_back(Summary(peer));
        EXPECT_EQ(summaries, expected) << name;
    }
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
    Played Play(std::optional<std::uint32_t> randomSeed = std::nullopt) { return Play(player, randomSeed); }
    Played Play(TestClient& client, std::optional<std::uint32_t> randomSeed = std::nullopt) {
        Played played{.match = client.StartComputerMatch()};
        Load(MatchDetails::Create(played.match), client.Id());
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

    /// Once the server's clock has moved on by as long as the match took: the battle here runs faster than that.
    Json Report(const Played& played, Result result, const Json& state = {{"health", 0}, {"opponentHealth", 3}}) {
        server.Admin({"clock", std::to_string(played.result.Frames / Simulation::SimulationRateHtz + 1)});
        player.Do("SubmitReplay", {{"Data", JsonSerializer::Write(played.record)}});
        return player.Do("GameComplete",
                         {{"MatchId", played.match["matchId"]}, {"Result", result}, {"PlayerState", state}});
    }

    TestServer server{{"--computer-wait", "0", "--replay-wait", "5"}};
    TestClient player{server};
};

/// What a claimed win in a match against the computer paid.
struct Paid {
    bool experience = false;
    bool coins = false;
    bool win = false;
    friend bool operator==(const Paid&, const Paid&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Paid& paid) {
        return out << "xp " << paid.experience << ", coins " << paid.coins << ", win " << paid.win;
    }
};

Paid PaidBy(const Json& reply) {
    return {.experience = reply.contains("xp") && !reply["xp"].empty(),
            .coins = reply.contains("bankUpdate"),
            .win = reply.contains("playerDetails") && reply["playerDetails"].value("win_count", 0) > 0};
}

BackendRequest ClaimOfAWin(const Json& match) {
    return BackendRequest::LogEvent("GameComplete")
        .Set("MatchId", match["matchId"])
        .Set("Result", static_cast<int>(Result::Win))
        .Set("PlayerState", {{"health", 3}, {"opponentHealth", 0}});
}

/// The longest that a match of the mode can last by the server's tables, overtime included; an arena match is the
/// longest of all.
int LongestOf(const std::string& mode) {
    const ScratchFolder folder;
    const Server::Realm realm(
        Server::Options{.DataDir = folder.Path() / "data",
                        .DefaultBundle = LocalServer::Program().replace_filename("ConfigBundle.zip")});
    const GameModeSections::Game& game = realm.Tables().GetGameMode(mode)->Game();
    return (game.game_time + game.sudden_death_time_limit).ToInt();
}

/// A record of a match against the computer that holds the player's turns and none of the computer's.
SerialisableState RecordAgainstTheComputer(const Json& match, const std::string& playerId, const TurnStream& turns) {
    SerialisableState record{.matchId = match["matchId"]};
    record.peerDetails.push_back({.playerIndex = 0, .peerId = 1, .playerId = playerId});
    record.peerDetails.back().SetTurns(turns);
    record.peerDetails.push_back({.playerIndex = 1, .peerId = 2, .ai = true});
    record.peerDetails.back().SetTurns(TurnStream());
    return record;
}

/// A record of a match against the computer in which the player spawns units in every turn for as long as a match
/// lasts: about 460 KiB, which the check must not play for long.
SerialisableState FloodFor(const Json& match, const std::string& playerId) {
    constexpr int Turns = 1000;
    constexpr int SpawnsPerTurn = 48;
    TurnStream turns;
    for (int number = 0; number < Turns; ++number) {
        SimulationTurn turn{number};
        for (int i = 0; i < SpawnsPerTurn; ++i)
            turn.m_UserCommands.push_back(
                std::make_shared<UserCommandSpawnUnit>(0, Constants::DefaultDeck[i % 8], 1, i % 10, 1 + i % 4));
        turns.Add(std::move(turn));
    }
    return RecordAgainstTheComputer(match, playerId, turns);
}

/// A record made once and sent again on every new match against the computer, which plays as it did whatever the
/// match: the player's own turns of a whole match, each holding the given commands, and none of the computer's.
SerialisableState CannedFor(
    const Json& match, const std::string& playerId, const std::function<int(int)>& commands = [](int) { return 0; }) {
    constexpr int Turns = 1600;
    TurnStream turns;
    for (int number = 0; number < Turns; ++number) {
        SimulationTurn turn{number};
        for (int i = 0; i < commands(number); ++i)
            turn.m_UserCommands.push_back(
                std::make_shared<UserCommandSpawnUnit>(1, Constants::DefaultDeck[i % 8], 1, i % 10, 12));
        turns.Add(std::move(turn));
    }
    return RecordAgainstTheComputer(match, playerId, turns);
}

/// Whatever a match can pay, as the profile holds it.
Json EarningsIn(const Json& profile) {
    return {{"xp", profile["playerDetails"]["player_xp"]},
            {"wins", profile["playerDetails"]["win_count"]},
            {"bank", profile["bankUpdate"]},
            {"items", profile["inventoryUpdate"]["items"]},
            {"chests", profile["playerChests"]["slotChests"]},
            {"arena", profile["progression"]},
            {"quests", profile["quests"]}};
}

// A checker that is being destroyed, as the server's is when it stops, ends the check under way at once, however much
// budget it has left: without that the server would wait for a flood to be played out.
TEST(ResultChecker, EndsTheCheckUnderWayWhenItStops) {
    const ScratchFolder folder;
    Server::Realm realm(Server::Options{.DataDir = folder.Path() / "data",
                                        .DefaultBundle = LocalServer::Program().replace_filename("ConfigBundle.zip")});
    Json deck;
    for (const int cardId : Constants::DefaultDeck)
        deck[std::to_string(cardId)] = 1;
    MatchRecord match{.id = std::string(MatchId), .mode = "arena"};
    match.matchData = {{"game_mode", "arena"},
                       {"challengeShortCode", ""},
                       {"matchmakingConfig", {{"ai", {{"name", "Nobody"}, {"persona_id", "8000"}, {"skill", 1000}}}}}};
    for (const int peerId : {1, 2})
        match.participants.push_back({.playerId = fmt::format("player{}", peerId),
                                      .peerId = peerId,
                                      .publicData = {{"displayName", "Player"}, {"deck", deck}}});
    SerialisableState flood = FloodFor({{"matchId", match.id}}, "player1");
    flood.peerDetails[1].ai = false;
    flood.peerDetails[1].SetTurns(TurnsWith(0, 1000));
    const auto job = [&](SerialisableState record) {
        return Server::ResultChecker::Job{
            .matchFound = Server::MatchFoundOf(match), .record = std::move(record), .tables = realm.SharedTables()};
    };

    auto checker = std::make_unique<Server::ResultChecker>(
        folder.Path() / "checks", 1, 1, Server::ResultChecker::Budget{.cpuTime = 24h, .objects = 1 << 30});
    ASSERT_TRUE(checker->Check(job(flood)));
    // With room for one waiting match, another is taken only once the thread has begun on the flood.
    match.id = "another";
    ASSERT_TRUE(Eventually([&] { return checker->Check(job({})); }));
    checker.reset();
}

/// A match against the computer as a device plays it from the message that matchmaking gave it, and the record that
/// the device sends, checked by the server's own checker on a thread and an engine of its own.
class CheckOfARecord : public MatchTest {
protected:
    struct Checked {
        ReplayResult shown;
        std::optional<ReplayResult> checked;
        /// What the check wrote to a console that takes every message, as a server's operator reads it.
        std::string console;
        /// The check's own log, which the battle that it plays writes as a device's would.
        std::string checkLog;
    };

    /// Played at random by a person of that much experience, against a computer that goes easy on them.
    Checked PlayAndCheck(const std::string& matchId, int xp, std::uint32_t seed) {
        Json deck = Json::object();
        CardLevels inventory;
        for (const int cardId : Constants::DefaultDeck) {
            deck[std::to_string(cardId)] = 1;
            inventory.Set(cardId, 1);
        }
        const Json ai{{"name", "Lintel"}, {"persona_id", "8001"}, {"skill", 1067}};
        const Json found{
            {"matchId", matchId},
            {"matchData",
             {{"game_mode", "arena"}, {"matchmakingConfig", {{"force_ai", true}, {"skill_rating", 1090}, {"ai", ai}}}}},
            {"participants",
             Json::array({{{"id", "ann"},
                           {"peerId", 1},
                           {"participantData",
                            {{"displayName", "Ann"}, {"xp", xp}, {"skillRating", 1090}, {"deck", deck}}}}})}};
        // The device's own profile is the person's.
        StonefrayUser::GetLocalUser().CurrentPlayerXP = xp;
        Load(MatchDetails::Create(found), "ann", inventory);
        std::optional<SerialisableState> sent;
        Game().OnReplayRecorded.Add(this, [&](const SerialisableState& record) { sent = record; });
        const DecisionWatch watch;
        {
            const RandomPlay person(0, seed);
            RunUntil(GameState::GAME_OVER_SEQUENCE);
        }
        Checked played{.shown = watch.Result().value()};
        if (!sent)
            return played;
        const ScratchFolder folder;
        Log::SetConsoleLevel(LogType::Info);
        testing::internal::CaptureStderr();
        {
            // Unbounded, since a sanitizer's build may take longer over an honest match than the server's budget
            // allows.
            Server::ResultChecker checker(folder.Path(), 1, 1,
                                          Server::ResultChecker::Budget{.cpuTime = 24h, .objects = 1 << 30});
            checker.Check({.matchFound = found,
                           .softComputer = true,
                           .record = *sent,
                           .tables = std::make_shared<const GameTables>(
                               static_cast<const GameTables&>(GlobalConfig::WithShippedTables())),
                           .localPlayerId = "ann",
                           .inventory = inventory});
            std::vector<Server::CheckVerdict> verdicts;
            if (Eventually([&] { return !(verdicts = checker.TakeVerdicts()).empty(); }, 60s))
                played.checked = verdicts.front().result;
        }
        played.console = testing::internal::GetCapturedStderr();
        Log::SetConsoleLevel(LogType::Warning);
        played.checkLog = Files::Read(folder.Path() / "0" / "dovetusk.log").value_or("");
        return played;
    }
};

// The computer stands at the level of the person it plays, and so do its plain blocks. The server's check plays a
// match on an engine that knows nothing of any device, so the device must take that level from the match as well, not
// from its own profile: otherwise an honest win at the third level, checked at the first, runs on past the end of its
// turns, or ends at another frame, and pays nothing.
TEST_F(CheckOfARecord, ChecksTheMatchThatTheDevicePlayed) {
    const struct {
        const char* name;
        std::string matchId;
        std::uint32_t seed;
    } cases[] = {
        {"a win whose check ran past the end of its turns", "5eed100100000000000000a1", 2},
        {"a win whose check ended sooner", "5eed100400000000000000a1", 1},
    };
    for (const auto& [name, matchId, seed] : cases) {
        SCOPED_TRACE(name);
        const Checked played = PlayAndCheck(matchId, 150, seed);
        ASSERT_EQ(played.shown.Winner, 0);
        ASSERT_TRUE(played.checked.has_value());
        EXPECT_EQ(played.checked->End, ReplayEnd::Decided);
        EXPECT_EQ(played.checked->Frames, played.shown.Frames);
        EXPECT_EQ(*played.checked, played.shown);
    }
}

// The operator of a server reads its console. A check plays a battle that tells its own log all that a device's would,
// and none of that reaches the console; nor does the check look for a saved state of the match, as a device that
// starts again does, since it plays the record that it is given from the first turn.
TEST_F(CheckOfARecord, LeavesTheServersConsoleToTheServer) {
    const Checked played = PlayAndCheck("5eed100400000000000000a1", 150, 1);
    ASSERT_TRUE(played.checked.has_value());
    // A warning may still be something for the operator to look into.
    for (const std::string& line : Text::SplitLines(played.console))
        EXPECT_TRUE(line.empty() || line.starts_with("warning: ") || line.starts_with("error: ")) << line;
    for (const char* battle : {"Singleton", "persona", "First Blood", "Rewarded:", "File not found", "simulationState"})
        EXPECT_THAT(played.console, testing::Not(testing::HasSubstr(battle)));
    EXPECT_THAT(played.checkLog, testing::HasSubstr("Start GameManager"));
    EXPECT_THAT(played.checkLog, testing::Not(testing::HasSubstr("from disk")));
}

/// Several players at once, on a server whose checks are few.
class BoundedChecks : public CheckedResults {
protected:
    /// Sends each request without waiting, then waits for every answer. A request that the connection gives up on
    /// is sent again, as a game sends its report again: on a slow build, claims wait on checks for a long time.
    std::vector<BackendResponse> SendAtOnce(const std::vector<std::pair<TestClient*, BackendRequest>>& requests) {
        std::vector<std::optional<BackendResponse>> answers(requests.size());
        const Object waiting;
        const auto send = [&](size_t i) {
            requests[i].first->connection.Send(
                requests[i].second, {&waiting, [&answers, i](const BackendResponse& answer) { answers[i] = answer; }});
        };
        for (size_t i = 0; i < requests.size(); ++i)
            send(i);
        const bool answered = Eventually(
            [&] {
                for (const auto& [client, request] : requests)
                    client->connection.Update();
                for (size_t i = 0; i < answers.size(); ++i)
                    if (answers[i] && answers[i]->IsTimeout()) {
                        answers[i].reset();
                        send(i);
                    }
                return std::ranges::all_of(answers, [](const auto& answer) { return answer.has_value(); });
            },
            120s);
        if (!answered)
            throw std::runtime_error("The claims were not all answered");
        std::vector<BackendResponse> responses;
        for (const std::optional<BackendResponse>& answer : answers)
            responses.push_back(*answer);
        return responses;
    }

    TestServer checks{{"--computer-wait", "0", "--check-threads", "2"}};
};

// A claim whose record does not read, or that comes with none, proves no win: it pays nothing, and counts as a loss.
TEST_F(BoundedChecks, AWinWithoutAReadableRecordPaysNothing) {
    TestClient claimant(checks);
    claimant.LogIn();
    const struct {
        const char* name;
        std::optional<Json> record;
    } cases[] = {
        {"no record", std::nullopt},
        {"not an object", Json::array({1, 2})},
        {"no match id", Json{{"peerDetails", Json::array()}}},
        {"peer details not a list", Json{{"peerDetails", "ann"}}},
    };
    for (const auto& [name, record] : cases) {
        SCOPED_TRACE(name);
        const Json match = claimant.StartComputerMatch();
        if (record) {
            Json data = *record;
            if (data.is_object() && data.contains("peerDetails") && !data["peerDetails"].is_array())
                data["matchId"] = match["matchId"];
            claimant.SendEvent("SubmitReplay", {{"Data", data}});
        }
        const Json reply = claimant.Send(ClaimOfAWin(match)).ScriptData();
        EXPECT_EQ(PaidBy(reply), Paid());
        EXPECT_FALSE(claimant.Do("GetCurrentMatch").contains("matchId"));
    }
    EXPECT_EQ(claimant.LogIn()["playerDetails"]["lose_count"], 4);
}

// Floods of spawns fill the check threads for no longer than their budget, and pay nothing. A claim that comes
// while they are being played waits for its own check, and the losing record claimed as a win is found out.
TEST_F(BoundedChecks, FloodsEndWithinTheirBudgetAndAClaimBehindThemWaitsForItsCheck) {
    std::vector<std::unique_ptr<TestClient>> flooders;
    std::vector<std::pair<TestClient*, BackendRequest>> claims;
    for (int i = 0; i < 4; ++i) {
        TestClient& flooder = *flooders.emplace_back(std::make_unique<TestClient>(checks));
        flooder.LogIn();
        const Json match = flooder.StartComputerMatch();
        const Json record = JsonSerializer::Write(FloodFor(match, flooder.Id()));
        if (i == 0) {
            EXPECT_GT(record.dump().size(), 400u << 10) << "a flood as large as a request may be";
        }
        flooder.Do("SubmitReplay", {{"Data", record}});
        claims.emplace_back(&flooder, ClaimOfAWin(match));
    }
    TestClient loser(checks);
    loser.LogIn();
    const Played played = Play(loser);
    ASSERT_EQ(played.result.Winner, 1) << "an idle player loses to the computer";
    loser.Do("SubmitReplay", {{"Data", JsonSerializer::Write(played.record)}});
    claims.emplace_back(&loser, ClaimOfAWin(played.match));

    for (const BackendResponse& answer : SendAtOnce(claims)) {
        ASSERT_FALSE(answer.HasErrors()) << answer.Errors().dump();
        EXPECT_EQ(PaidBy(answer.ScriptData()), Paid());
    }
    EXPECT_EQ(loser.LogIn()["playerDetails"]["lose_count"], 1);
}

// The server stops when it is asked, whatever its checks are playing, and lets go of its folder.
TEST_F(BoundedChecks, ATerminatedServerEndsWhileItsChecksAreRunning) {
    std::vector<std::unique_ptr<TestClient>> flooders;
    for (int i = 0; i < 2; ++i) {
        TestClient& flooder = *flooders.emplace_back(std::make_unique<TestClient>(checks));
        flooder.LogIn();
        const Json match = flooder.StartComputerMatch();
        flooder.Do("SubmitReplay", {{"Data", JsonSerializer::Write(FloodFor(match, flooder.Id()))}});
    }
    checks.Terminate();
    EXPECT_TRUE(Eventually([&] { return checks.HasEnded(); }, 20s));
    checks.Restart();
    TestClient after(checks);
    EXPECT_TRUE(after.LogIn().contains("playerDetails"));
}

// A cheat's game sends the same record on twenty new matches against the computer, each the moment it is found, and
// claims them all at once: the record is checked as a whole match, which takes minutes to play, so none of them pays,
// not even once their time has passed and the claims come again. In arena and in casual alike.
TEST_F(BoundedChecks, CannedRecordsClaimedAtOncePayNothing) {
    for (const std::string mode : {"arena", "casual"}) {
        SCOPED_TRACE(mode);
        TestClient cheat(checks);
        const Json before = EarningsIn(cheat.LogIn());
        std::vector<std::pair<TestClient*, BackendRequest>> claims;
        for (int i = 0; i < 20; ++i) {
            const Json match = cheat.StartComputerMatch(mode);
            cheat.SendEvent("SubmitReplay", {{"Data", JsonSerializer::Write(CannedFor(match, cheat.Id()))}});
            // An idle side loses to the computer, and a loss pays experience and counts for the quests.
            claims.emplace_back(&cheat, ClaimOfAWin(match).Set("Result", static_cast<int>(Result::Lose)));
        }
        for (const BackendResponse& answer : SendAtOnce(claims))
            EXPECT_EQ(PaidBy(answer.ScriptData()), Paid());
        checks.Admin({"clock", "600"});
        for (const BackendResponse& answer : SendAtOnce(claims))
            EXPECT_EQ(PaidBy(answer.ScriptData()), Paid());
        EXPECT_EQ(EarningsIn(cheat.LogIn()), before);
    }
}

// Kept apart from the claims at once: five canned casual records, each claimed as soon as its match is found, and the
// cheat signs in again a minute later. Nothing was paid, then or since.
TEST_F(BoundedChecks, CannedRecordsClaimedOneByOnePayNothingAMinuteLater) {
    TestClient cheat(checks);
    const Json before = EarningsIn(cheat.LogIn());
    for (int i = 0; i < 5; ++i) {
        const Json match = cheat.StartComputerMatch("casual");
        cheat.SendEvent("SubmitReplay", {{"Data", JsonSerializer::Write(CannedFor(match, cheat.Id()))}});
        const Json answer = cheat.Send(ClaimOfAWin(match).Set("Result", static_cast<int>(Result::Lose))).ScriptData();
        EXPECT_EQ(PaidBy(answer), Paid());
        // Why depends on how soon its check ended, but the answer says.
        EXPECT_TRUE(answer.is_object() && answer.contains("unpaid")) << answer.dump();
    }
    checks.Admin({"clock", "60"});
    EXPECT_EQ(EarningsIn(cheat.LogIn()), before);
}

// Matches opened side by side and claimed together, once the first could have been played, pay only as far as the
// time that has passed allows: from a full reserve, as many as three of the longest matches hold, each taking its
// frames, and the rest nothing.
TEST_F(BoundedChecks, MatchesOpenedSideBySidePayOnlyAsFarAsTheTimeAllows) {
    constexpr int Opened = 8;
    TestClient cheat(checks);
    cheat.LogIn();
    std::vector<Json> matches;
    for (int i = 0; i < Opened; ++i) {
        matches.push_back(cheat.StartComputerMatch("casual"));
        cheat.Do("SubmitReplay", {{"Data", JsonSerializer::Write(CannedFor(matches.back(), cheat.Id()))}});
    }
    // Each canned record loses to the computer at its own frame, since every match has a seed of its own.
    Server::Store store(checks.Folder());
    std::vector<int> seconds;
    for (const Json& match : matches) {
        std::optional<MatchRecord> checked;
        ASSERT_TRUE(Eventually([&] {
            checked = store.FindMatch(match["matchId"].get<std::string>());
            return checked && checked->check != Server::Check::Waiting;
        }));
        ASSERT_EQ(checked->check, Server::Check::Decided);
        seconds.push_back((checked->frames + Simulation::SimulationRateHtz - 1) / Simulation::SimulationRateHtz);
    }
    checks.Admin({"clock", std::to_string(std::ranges::max(seconds) + 1)});
    int paidSeconds = 0;
    for (size_t i = 0; i < matches.size(); ++i) {
        const Json answer =
            cheat.Send(ClaimOfAWin(matches[i]).Set("Result", static_cast<int>(Result::Lose))).ScriptData();
        EXPECT_TRUE(PaidBy(answer).experience || answer.contains("unpaid")) << answer.dump();
        paidSeconds += PaidBy(answer).experience ? seconds[i] : 0;
    }
    // A claim that found too little left was short of its own seconds: every one that fitted was paid.
    const int reserve = 3 * LongestOf("arena");
    EXPECT_LE(paidSeconds, reserve + 2) << "a second or so passes while they are claimed";
    EXPECT_GT(paidSeconds, reserve - std::ranges::max(seconds));
}

// A flood of commands that the rules refuse, 5,300 in one record, grows the server's log by a few lines, however
// many there are: the first refusal of the side is told, and the rest are counted.
TEST(RefusedCommands, AFloodOfThemGrowsTheLogByAFewLines) {
    const TestServer server({"--computer-wait", "0", "--check-threads", "1"}, true);
    TestClient flooder(server);
    flooder.LogIn();
    const auto lines = [&] {
        std::ifstream log(server.Log());
        return std::count(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>(), '\n');
    };
    const Json match = flooder.StartComputerMatch();
    const auto before = lines();
    const SerialisableState flood = CannedFor(match, flooder.Id(), [](int number) { return number < 530 ? 10 : 0; });
    flooder.Do("SubmitReplay", {{"Data", JsonSerializer::Write(flood)}});
    flooder.Send(ClaimOfAWin(match));
    EXPECT_LE(lines() - before, 12);
}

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

/// Two people in a match through the real relay, whose games send only what the test gives them.
class PeopleChecks : public testing::Test {
protected:
    /// The turns here are sent as fast as the relay takes them, far faster than they could be played.
    explicit PeopleChecks(std::vector<std::string> options = {"--computer-wait", "60", "--check-threads", "1",
                                                              "--any-pace"})
        : server(std::move(options)) {}

    struct Side : Object {
        explicit Side(const TestServer& server) : client(server) { client.LogIn(); }

        void Join() {
            relay.Configure({match["host"],
                             match["port"],
                             match["accessToken"],
                             {},
                             {},
                             {},
                             {this, [this](const RelayPacket& packet) { updatesHeard += packet.OpCode == 42; }}});
            relay.Connect();
        }

        TestClient client;
        RelayClient relay;
        Json match;
        int updatesHeard = 0;
    };

    void Meet(const std::string& mode = "arena") {
        for (Side* side : {&ann, &bob})
            side->client.Send(side->client.SearchRequest(mode));
        for (Side* side : {&ann, &bob}) {
            side->match = side->client.TakeMessage(Protocol::MatchFoundMessage);
            side->updatesHeard = 0;
            side->Join();
        }
        ASSERT_TRUE(
            RunRelays([&] { return ann.relay.ActivePeers().size() == 2 && bob.relay.ActivePeers().size() == 2; }));
    }

    bool RunRelays(const std::function<bool()>& condition) {
        return Eventually(
            [&] {
                ann.relay.Update();
                bob.relay.Update();
                return condition();
            },
            20s);
    }

    /// Both games send, as their own, the idle turns of a match that runs until the clock decides it.
    void PlayIdle() {
        const std::string matchId = ann.match["matchId"];
        const TurnStream idle = TurnsWith(1, TurnStream::MaxTurnsInAMatch - 1);
        for (Side* side : {&ann, &bob}) {
            const int index = side == &ann ? 0 : 1;
            const int opponent[] = {2 - index};
            side->relay.Send(42, RelayDelivery::Reliable, UpdateFrom(matchId, index, idle),
                             std::span<const int>(opponent));
        }
        ASSERT_TRUE(RunRelays([&] { return ann.updatesHeard > 0 && bob.updatesHeard > 0; }));
    }

    /// What a device sends as the record of the match, with its own side's turns as given.
    static Json RecordOf(const Side& side, int index, const TurnStream& own) {
        SerialisableState record{.matchId = side.match["matchId"]};
        for (int peer = 0; peer < 2; ++peer) {
            record.peerDetails.push_back({.playerIndex = peer, .peerId = peer + 1});
            record.peerDetails.back().SetTurns(peer == index ? own : TurnsWith(0, 1500));
        }
        return JsonSerializer::Write(record);
    }

    /// How each side's match ended, as the operator's list has it: "ann's-id abandoned bob's-id win".
    std::string OutcomesOf(const std::string& matchId) const {
        std::istringstream list(server.Admin({"matches"}));
        for (std::string line; std::getline(list, line);)
            if (line.starts_with(matchId)) {
                std::istringstream words(line);
                std::string id, mode, outcomes, word;
                words >> id >> mode;
                while (words >> word)
                    outcomes += (outcomes.empty() ? "" : " ") + word;
                return outcomes;
            }
        return {};
    }
    std::string Outcomes(const std::string& anns, const std::string& bobs) const {
        return fmt::format("{} {} {} {}", ann.client.Id(), anns, bob.client.Id(), bobs);
    }

    Json Report(Side& side, Result result) {
        return side.client
            .Send(BackendRequest::LogEvent("GameComplete")
                      .Set("MatchId", side.match["matchId"])
                      .Set("Result", static_cast<int>(result))
                      .Set("PlayerState", {{"health", 3}, {"opponentHealth", 3}}))
            .ScriptData();
    }

    /// Ann's side of a match in which she plays every card of her deck, each second, wherever her side allows; the
    /// rules refuse what she does not hold or cannot pay for.
    static TurnStream AnnsWinningTurns(int first, int last) {
        TurnStream turns;
        for (int number = first; number <= last; ++number) {
            SimulationTurn turn{number};
            if (number % Simulation::SimulationRateHtz == 0)
                for (int i = 0; i < std::ssize(Constants::DefaultDeck); ++i)
                    turn.m_UserCommands.push_back(std::make_shared<UserCommandSpawnUnit>(
                        0, Constants::DefaultDeck[i], 1, 2 + (number + i) % 6, 2 + i % 3));
            turns.Add(std::move(turn));
        }
        return turns;
    }

    /// Sends, through the relay, each side's turns as its own.
    void SendTurns(const TurnStream& anns, const TurnStream& bobs) {
        const std::string matchId = ann.match["matchId"];
        for (Side* side : {&ann, &bob}) {
            const int index = side == &ann ? 0 : 1;
            const int opponent[] = {2 - index};
            side->updatesHeard = 0;
            side->relay.Send(42, RelayDelivery::Reliable, UpdateFrom(matchId, index, index == 0 ? anns : bobs),
                             std::span<const int>(opponent));
        }
        ASSERT_TRUE(RunRelays([&] { return ann.updatesHeard > 0 && bob.updatesHeard > 0; }));
    }

    TestServer server;
    Side ann{server};
    Side bob{server};
};

// Both games played idly through the relay, to a level end, and left it. Bob then sends a record in which his own turns
// put free level-15 units on the board, and claims the win, before Ann reports or after her: the check plays what the
// relay passed on, so his claim pays nothing, and Ann's honest report is paid as the level end that it was.
TEST_F(PeopleChecks, APersonsForgedTurnsLoseToWhatTheRelayPassedOn) {
    TurnStream forged;
    for (int number = 0; number <= 1500; ++number) {
        SimulationTurn turn{number};
        if (number > 6 && number % 20 == 0)
            turn.m_UserCommands.push_back(
                std::make_shared<UserCommandSpawnUnit>(1, Constants::DefaultDeck[0], 15, number % 10, 12));
        forged.Add(std::move(turn));
    }
    for (const bool forgerFirst : {true, false}) {
        SCOPED_TRACE(forgerFirst ? "reported first" : "reported second");
        Meet();
        PlayIdle();
        ann.relay.Leave();
        bob.relay.Leave();
        Json honest;
        if (!forgerFirst) {
            ann.client.Do("SubmitReplay", {{"Data", RecordOf(ann, 0, TurnsWith(0, 1500))}});
            honest = Report(ann, Result::Lose);
        }
        bob.client.Do("SubmitReplay", {{"Data", RecordOf(bob, 1, forged)}});
        const Json forgers = Report(bob, Result::Win);
        if (forgerFirst) {
            ann.client.Do("SubmitReplay", {{"Data", RecordOf(ann, 0, TurnsWith(0, 1500))}});
            honest = Report(ann, Result::Lose);
        }
        EXPECT_EQ(PaidBy(forgers), Paid());
        EXPECT_FALSE(PaidBy(honest).win);
        EXPECT_TRUE(PaidBy(honest).experience) << "the honest side is paid for the match that it played";
    }
}

// Between people the check plays what the relay passed on, so a record that cannot be read takes nothing from the other
// side: its sender's claim pays nothing, and the honest side is paid as the level end that the match was.
TEST_F(PeopleChecks, ARecordThatCannotBeReadTakesNothingFromTheOtherSide) {
    Meet();
    PlayIdle();
    Json broken = RecordOf(bob, 1, TurnsWith(0, 1500));
    broken["peerDetails"][1]["turnStreamBase64"] = "not turns";
    bob.client.Do("SubmitReplay", {{"Data", broken}});
    const Json breakers = Report(bob, Result::Win);
    ann.client.Do("SubmitReplay", {{"Data", RecordOf(ann, 0, TurnsWith(0, 1500))}});
    const Json honest = Report(ann, Result::Lose);
    EXPECT_EQ(PaidBy(breakers), Paid());
    EXPECT_TRUE(PaidBy(honest).experience) << honest.dump();
}

// A player who quits loses at once and is paid nothing; the one who stays is told at once, and wins the match on the
// turns that were played up to the quit.
TEST_F(PeopleChecks, AQuitLosesAtOnceAndTheOneWhoStaysWins) {
    Meet("casual");
    const std::string matchId = ann.match["matchId"];
    for (Side* side : {&ann, &bob}) {
        const int index = side == &ann ? 0 : 1;
        const int opponent[] = {2 - index};
        side->relay.Send(42, RelayDelivery::Reliable, UpdateFrom(matchId, index, TurnsWith(1, 40)),
                         std::span<const int>(opponent));
    }
    ASSERT_TRUE(RunRelays([&] { return ann.updatesHeard > 0 && bob.updatesHeard > 0; }));

    ann.client.Do("SubmitReplay", {{"Data", RecordOf(ann, 0, TurnsWith(0, 40))}});
    const Json quit = Report(ann, Result::Draw);
    EXPECT_EQ(OutcomesOf(matchId), Outcomes("abandoned", "unreported"));
    EXPECT_FALSE(PaidBy(quit).experience || PaidBy(quit).coins);
    EXPECT_EQ(bob.client.TakeMessage(Protocol::OpponentQuitMessage)["matchId"], matchId);
    ann.relay.Disconnect();

    bob.client.Do("SubmitReplay", {{"Data", RecordOf(bob, 1, TurnsWith(0, 60))}});
    const Json stayed = Report(bob, Result::Win);
    EXPECT_EQ(OutcomesOf(matchId), Outcomes("abandoned", "win"));
    EXPECT_TRUE(PaidBy(stayed).coins) << stayed.dump();
    bob.relay.Disconnect();
}

// A quit before the first turn, with no record of the quitter's and no turns at the relay, is the stayer's win all
// the same, and paid; the quitter loses. Where the mode has no quitting, the quit is not taken: the quitter's match
// stays open, to be judged as played, and the other side is not told that it has won.
TEST_F(PeopleChecks, AQuitBeforeTheFirstTurnIsTheStayersWinWhereTheModeHasQuitting) {
    for (const std::string mode : {"casual", "arena"}) {
        SCOPED_TRACE(mode);
        const bool mayQuit = mode == "casual";
        Meet(mode);
        const std::string matchId = ann.match["matchId"];
        const Json quit = Report(ann, Result::Draw);
        EXPECT_FALSE(PaidBy(quit).experience || PaidBy(quit).coins);
        ann.relay.Disconnect();
        if (!mayQuit) {
            bob.client.Do("GetCurrentMatch");
            EXPECT_TRUE(std::ranges::none_of(bob.client.messages, [](const BackendMessage& message) {
                return message.ClassTag() == Protocol::OpponentQuitMessage;
            }));
            EXPECT_EQ(OutcomesOf(matchId), Outcomes("unreported", "unreported"));
            bob.relay.Disconnect();
            continue;
        }
        EXPECT_EQ(bob.client.TakeMessage(Protocol::OpponentQuitMessage)["matchId"], matchId);
        const Json stayed = Report(bob, Result::Win);
        EXPECT_EQ(OutcomesOf(matchId), Outcomes("abandoned", "win"));
        EXPECT_TRUE(PaidBy(stayed).coins) << stayed.dump();
        bob.relay.Disconnect();
    }
}

/// Two people on a server that pays a match only once its turns could have been played.
class PacedPeople : public PeopleChecks {
protected:
    PacedPeople() : PeopleChecks({"--computer-wait", "60", "--check-threads", "1"}) {}
};

// Between people too, a match whose turns both games pass through the relay at once, as only games that make them up
// can, pays nothing when it is claimed at once; the same match claimed once it could have been played is paid.
TEST_F(PacedPeople, AMatchWhoseTurnsAllCameAtOncePaysOnlyOnceTheyCouldHaveBeenPlayed) {
    for (const bool waited : {false, true}) {
        SCOPED_TRACE(waited ? "claimed once it could have been played" : "claimed at once");
        Meet("casual");
        PlayIdle();
        ann.relay.Leave();
        bob.relay.Leave();
        if (waited)
            server.Admin({"clock", "300"});
        for (Side* side : {&ann, &bob}) {
            const int index = side == &ann ? 0 : 1;
            side->client.Do("SubmitReplay", {{"Data", RecordOf(*side, index, TurnsWith(0, 1500))}});
            EXPECT_EQ(PaidBy(Report(*side, Result::Lose)).experience, waited);
        }
    }
}

/// Ann and Bob, two accounts of one owner, hand each other wins as fast as the server lets them; or Ann plays as an
/// honest player does, and Bob now and then leaves at once.
class TradedWins : public PacedPeople {
protected:
    /// The leaver leaves a match that the two have just met in, at once: in casual by quitting it, and in arena, where
    /// nobody may quit, by taking a seat and leaving the relay. Gives the stayer's match once they are told that they
    /// have won it.
    Json LeftBy(Side& leaver, Side& stayer, const std::string& mode) {
        Meet(mode);
        // The one who stays keeps playing, as a game does, so that the relay hears it while the other's seat is free:
        // the first turns, less than a second of play.
        SendTurns(TurnsWith(1, 4), TurnsWith(1, 4));
        if (mode == "casual")
            Report(leaver, Result::Draw);
        leaver.relay.Leave();
        EXPECT_TRUE(RunRelays([&] {
            stayer.client.connection.Update();
            return std::ranges::any_of(stayer.client.messages, [](const BackendMessage& message) {
                return message.ClassTag() == Protocol::OpponentQuitMessage;
            });
        }));
        stayer.client.TakeMessage(Protocol::OpponentQuitMessage);
        stayer.relay.Leave();
        return stayer.match;
    }

    static bool PaysCoins(Side& side, const Json& match) {
        const Json answer = side.client.Send(ClaimOfAWin(match)).ScriptData();
        EXPECT_TRUE(PaidBy(answer).coins || answer.contains("unpaid")) << answer.dump();
        return PaidBy(answer).coins;
    }

    struct Won {
        Json match;
        /// How long its frames last, rounded up.
        int seconds = 0;
    };

    /// An arena match that Ann wins through the relay, both games sending their records, once its check has decided
    /// it. Its turns all come at once: the test moves the clock on as if they had been played.
    Won WonByAnn() {
        constexpr int Last = TurnStream::MaxTurnsInAMatch - 1;
        Meet();
        SendTurns(AnnsWinningTurns(1, Last), TurnsWith(1, Last));
        ann.relay.Leave();
        bob.relay.Leave();
        ann.client.Do("SubmitReplay", {{"Data", RecordOf(ann, 0, AnnsWinningTurns(0, Last))}});
        bob.client.Do("SubmitReplay", {{"Data", RecordOf(bob, 1, TurnsWith(0, Last))}});
        Server::Store store(server.Folder());
        std::optional<MatchRecord> checked;
        EXPECT_TRUE(Eventually(
            [&] {
                checked = store.FindMatch(ann.match["matchId"].get<std::string>());
                return checked && checked->check == Server::Check::Decided;
            },
            60s));
        return {ann.match, checked ? checked->frames / Simulation::SimulationRateHtz + 1 : 0};
    }
};

// Ann leaves every match that she meets Bob in at once, by quitting it in casual and with a goodbye to the relay in
// arena, and Bob claims each win. From a full reserve, three are paid at once, and after them one for each full
// match's length of time that passes, whether each is claimed as it ends or ten are claimed together.
TEST_F(TradedWins, LeftMatchesPayNoFasterThanFullOnesPlayedBackToBack) {
    const struct {
        const char* name;
        std::string mode;
        bool together;
    } cases[] = {
        {"casual quits, one after another", "casual", false},
        {"arena goodbyes, one after another", "arena", false},
        {"casual quits, claimed together", "casual", true},
        {"arena goodbyes, claimed together", "arena", true},
    };
    for (const auto& [name, mode, together] : cases) {
        SCOPED_TRACE(name);
        // Long enough for a full reserve.
        server.Admin({"clock", "3600"});
        std::vector<bool> paid;
        if (together) {
            std::vector<Json> left;
            for (int i = 0; i < 10; ++i)
                left.push_back(LeftBy(ann, bob, mode));
            for (const Json& match : left)
                paid.push_back(PaysCoins(bob, match));
            EXPECT_THAT(paid, ElementsAre(true, true, true, false, false, false, false, false, false, false));
            continue;
        }
        for (int i = 0; i < 6; ++i) {
            if (i == 4)
                server.Admin({"clock", std::to_string(LongestOf(mode))});
            paid.push_back(PaysCoins(bob, LeftBy(ann, bob, mode)));
        }
        EXPECT_THAT(paid, ElementsAre(true, true, true, false, true, false));
    }
}

// A game whose report of a won match was lost plays another, which pays, and then sends the first report again; or
// two matches opened side by side are claimed in the order they were found. Each is judged on when it was found and
// how long it lasted, whatever the order of the claims: both pay the wins that they were, and neither counts as a
// loss for the time alone.
TEST_F(TradedWins, AWinClaimedAfterALaterOnePaysAsItWouldHaveOnTime) {
    for (const bool laterFirst : {true, false}) {
        SCOPED_TRACE(laterFirst ? "the earlier report sent again" : "claimed in the order they were found");
        const Won earlier = WonByAnn();
        const Won later = WonByAnn();
        server.Admin({"clock", std::to_string(std::max(earlier.seconds, later.seconds) + 5)});
        for (const Won* won : laterFirst ? std::array{&later, &earlier} : std::array{&earlier, &later})
            EXPECT_TRUE(PaysCoins(ann, won->match));
    }
    const Json profile = ann.client.LogIn();
    EXPECT_EQ(profile["playerDetails"]["win_count"], 4);
    EXPECT_EQ(profile["playerDetails"]["lose_count"], 0);
}

// An honest player, whose matches take as long as they last, is never held back: Ann wins one match after another,
// each claimed once its frames could have been played, and Bob leaves one of them at once. Her matches are shorter
// than the longest, so that a server that took the longest for each would soon hold her back.
TEST_F(TradedWins, AnHonestPlayerIsNeverHeldBack) {
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) {
            EXPECT_TRUE(PaysCoins(ann, LeftBy(bob, ann, "arena")));
            continue;
        }
        const Won won = WonByAnn();
        server.Admin({"clock", std::to_string(won.seconds)});
        EXPECT_TRUE(PaysCoins(ann, won.match));
    }
}

/// Two people whose claims are answered at once, or as soon as a check decides them.
class EarlyClaims : public PeopleChecks {
protected:
    EarlyClaims()
        : PeopleChecks({"--computer-wait", "60", "--check-threads", "1", "--replay-wait", "0", "--any-pace"}) {}

    /// Sends a claim without waiting for its answer, and waits until the server has taken it up: a request that the
    /// same device sends after it is answered only after it.
    void ClaimEarly(Side& side, std::optional<Json>& answer) {
        side.client.connection.Send(
            BackendRequest::LogEvent("GameComplete")
                .Set("MatchId", side.match["matchId"])
                .Set("Result", static_cast<int>(Result::Win))
                .Set("PlayerState", {{"health", 3}, {"opponentHealth", 0}}),
            {&side, [&answer](const BackendResponse& arrived) { answer = arrived.ScriptData(); }});
        side.client.Do("GetCurrentMatch");
    }

    /// Keeps both seats while it waits for the answer.
    Json AnswerTo(const std::optional<Json>& answer) {
        EXPECT_TRUE(RunRelays([&] {
            bob.client.connection.Update();
            return answer.has_value();
        }));
        return answer.value_or(Json::object());
    }
};

// Bob, who is losing, claims a win a few seconds into the match, and the server hears the rest of the match only
// afterwards; or Ann's device sends its record while her last turns are still on their way through the relay. A
// check on the turns heard so far finds them ending before the result, which proves nothing yet: once the match is
// over, Ann's honest claim is paid the win that the whole match gives, and Bob's pays nothing.
TEST_F(EarlyClaims, AClaimOnAMatchThatIsStillGoingOnWaitsForItsEnd) {
    constexpr int Early = 40;
    constexpr int Last = TurnStream::MaxTurnsInAMatch - 1;
    const TurnStream anns = AnnsWinningTurns(0, Last);
    int annsWins = 0;
    for (const bool annRecordsEarly : {false, true}) {
        SCOPED_TRACE(annRecordsEarly ? "Ann's record before her last turns" : "Bob's claim before the end");
        Meet();
        SendTurns(AnnsWinningTurns(1, Early), TurnsWith(1, Early));
        bob.client.Do("SubmitReplay", {{"Data", RecordOf(bob, 1, TurnsWith(0, Early))}});
        std::optional<Json> bobs;
        if (annRecordsEarly)
            ann.client.Do("SubmitReplay", {{"Data", RecordOf(ann, 0, anns)}});
        else
            ClaimEarly(bob, bobs);

        SendTurns(AnnsWinningTurns(Early + 1, Last), TurnsWith(Early + 1, Last));
        ann.relay.Leave();
        bob.relay.Leave();
        ann.client.Do("SubmitReplay", {{"Data", RecordOf(ann, 0, anns)}});
        const Json annsAnswer = Report(ann, Result::Win);
        EXPECT_EQ(annsAnswer["playerDetails"].value("win_count", 0), ++annsWins) << annsAnswer.dump();
        EXPECT_TRUE(PaidBy(annsAnswer).coins);
        if (!annRecordsEarly) {
            EXPECT_EQ(PaidBy(AnswerTo(bobs)), Paid());
        }
    }
}

// A game that sends its claim over and over while the match goes on, and its record with each, keeps one claim
// waiting, which is answered once the match is over: the earlier copies are never answered, where they would all have
// been answered with the last one, before it.
TEST_F(EarlyClaims, AClaimSentOverAndOverWaitsOnlyOnce) {
    constexpr int Early = 40;
    constexpr int Last = TurnStream::MaxTurnsInAMatch - 1;
    Meet();
    SendTurns(AnnsWinningTurns(1, Early), TurnsWith(1, Early));
    ann.client.Do("SubmitReplay", {{"Data", RecordOf(ann, 0, AnnsWinningTurns(0, Last))}});
    const Json bobsRecord = RecordOf(bob, 1, TurnsWith(0, Early));
    bob.client.Do("SubmitReplay", {{"Data", bobsRecord}});
    int answers = 0;
    std::optional<Json> last;
    for (int copy = 0; copy < 20; ++copy) {
        bob.client.connection.Send(BackendRequest::LogEvent("GameComplete")
                                       .Set("MatchId", bob.match["matchId"])
                                       .Set("Result", static_cast<int>(Result::Win))
                                       .Set("PlayerState", {{"health", 3}, {"opponentHealth", 0}}),
                                   {&bob, [&answers, &last, copy](const BackendResponse& arrived) {
                                        ++answers;
                                        if (copy == 19)
                                            last = arrived.ScriptData();
                                    }});
        bob.client.Do("SubmitReplay", {{"Data", bobsRecord}});
    }
    bob.client.Do("GetCurrentMatch");

    SendTurns(AnnsWinningTurns(Early + 1, Last), TurnsWith(Early + 1, Last));
    ann.relay.Leave();
    bob.relay.Leave();
    EXPECT_TRUE(PaidBy(Report(ann, Result::Win)).win);
    EXPECT_EQ(PaidBy(AnswerTo(last)), Paid());
    EXPECT_EQ(answers, 1);
}

// A side that claims early and then holds its seat without playing cannot keep the match unsettled: once even the
// longest match would have ended, the claim is checked on what was played, and pays nothing.
TEST_F(EarlyClaims, ASideThatHoldsItsSeatHoldsTheClaimsUpOnlyUntilTheMatchMustHaveEnded) {
    Meet();
    SendTurns(TurnsWith(1, 40), TurnsWith(1, 40));
    bob.client.Do("SubmitReplay", {{"Data", RecordOf(bob, 1, TurnsWith(0, 40))}});
    std::optional<Json> bobs;
    ClaimEarly(bob, bobs);
    server.Admin({"clock", "3600"});
    EXPECT_EQ(PaidBy(AnswerTo(bobs)), Paid());
    EXPECT_EQ(bob.client.LogIn()["playerDetails"]["lose_count"], 1);
    ann.relay.Disconnect();
    bob.relay.Disconnect();
}

} // namespace
} // namespace Stonefray
