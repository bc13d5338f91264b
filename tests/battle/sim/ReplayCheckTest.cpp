#include "battle/sim/ReplayCheck.h"
#include "battle/sim/commands/InstantCommands.h"
#include "battle/sim/turns/SerialisableState.h"
#include "data/profile/StonefrayUser.h"
#include "devtools/RandomPlay.h"
#include "support/MatchTest.h"

#include <functional>

namespace Stonefray {
namespace {

using namespace testing;

/// A match played to its end, with the replay that the device sends and what it decided.
struct Played {
    BattleSetup setup;
    SerialisableState replay;
    ReplayResult result;
};

class ReplayCheck : public MatchTest {
public:
    /// Against the computer, with random moves on the local side.
    Played PlayOut(const MatchSetup& setup, std::uint32_t seed) {
        Load(setup);
        Played played{.setup = *Game().Setup()};
        Game().OnReplayRecorded.Add(this, [&](const SerialisableState& replay) { played.replay = replay; });
        const DecisionWatch watch;
        const RandomPlay local(setup.localPlayerIndex, seed);
        RunUntil(GameState::GAME_OVER_SEQUENCE);
        played.result = watch.Result().value();
        return played;
    }
};

// The record that a device sends is enough to learn the result that it saw, frame for frame, from either seat. (Two
// people are played in TwoWorlds, which has both devices.)
TEST_F(ReplayCheck, AReplayAgainstTheComputerGivesTheResultAndChecksumThatTheMatchHad) {
    const struct {
        const char* name;
        MatchSetup setup;
        std::uint32_t seed;
    } cases[] = {
        {"from the first seat", {.matchId = "c0ffee0000000003", .opponent = MatchSetup::Opponent::Computer}, 13},
        {"from the second seat",
         {.matchId = "0badf00d00000002", .opponent = MatchSetup::Opponent::Computer, .localPlayerIndex = 1},
         12},
    };
    for (const auto& [name, setup, seed] : cases) {
        SCOPED_TRACE(name);
        const Played played = PlayOut(setup, seed);
        ASSERT_FALSE(played.replay.peerDetails.empty());
        const std::optional<ReplayResult> replayed = PlayReplay(TheEngine(), played.setup, played.replay);
        ASSERT_TRUE(replayed.has_value());
        EXPECT_EQ(*replayed, played.result);
        EXPECT_GT(replayed->Frames, 5 * Simulation::SimulationRateHtz);
        const SideFigures& local = replayed->Figures[static_cast<size_t>(setup.localPlayerIndex)];
        EXPECT_GT(local.TroopsPlaced + local.SpellsPlaced, 0) << "what the random player did is counted";
    }
}

// The computer builds its deck from the cards of the person on the device, as the battle's setup gives them: a check
// plays the same match whatever the profile holds by then, and another person's cards make another match.
TEST_F(ReplayCheck, TheComputersDeckComesFromThePlayerThatTheSetupNames) {
    const Played played = PlayOut({.matchId = "c0ffee0000000007", .opponent = MatchSetup::Opponent::Computer}, 7);
    StonefrayUser::GetLocalUser().OnUserInventoryUpdated({});
    const std::optional<ReplayResult> replayed = PlayReplay(TheEngine(), played.setup, played.replay);
    ASSERT_TRUE(replayed.has_value());
    EXPECT_EQ(*replayed, played.result);

    BattleSetup everyCard = played.setup;
    everyCard.LocalPlayer = {};
    const std::optional<ReplayResult> other = PlayReplay(TheEngine(), everyCard, played.replay);
    ASSERT_TRUE(other.has_value());
    EXPECT_NE(other->Checksum, played.result.Checksum);
}

// A command that fails other than by the rules' refusal (here a unit card whose template has no hit points) is logged
// and skipped, by the game and by the check alike: the match goes on to its end, and the check ends where it did.
TEST_F(ReplayCheck, ACommandThatFailsIsSkippedAlikeByTheGameAndTheCheck) {
    AddContent("resources/Cards/1001/Prefab.yaml",
               "{FixedTransform: , CardDetailsComponent: , TeamComponent: , Unit: }");
    const Matcher<std::vector<std::string>> logsTheFailure =
        Contains(HasSubstr("Error executing user command: SpawnUnit - CardId: 1001"));
    const Played played = PlayOut({.matchId = "c0ffee0000000011", .opponent = MatchSetup::Opponent::Computer}, 13);
    EXPECT_THAT(TakeErrors(), logsTheFailure);
    EXPECT_FALSE(Sim().HasFaulted() || Sim().IsDesync());
    EXPECT_EQ(played.result.End, ReplayEnd::Decided);

    const std::optional<ReplayResult> replayed = PlayReplay(TheEngine(), played.setup, played.replay);
    EXPECT_THAT(TakeErrors(), logsTheFailure);
    ASSERT_TRUE(replayed.has_value());
    EXPECT_EQ(*replayed, played.result);
}

// A record that lacks the turns of a side cannot be played at all, and is the fault of the side that sent it: against
// the computer, the person's, whichever side's turns are missing.
TEST_F(ReplayCheck, ARecordWithoutTheTurnsOfASideIsItsSendersFault) {
    const Played played = PlayOut({.opponent = MatchSetup::Opponent::Computer}, 21);
    const struct {
        const char* name;
        std::function<void(SerialisableState&)> damage;
        int atFault;
    } cases[] = {
        {"without the computer's entry", [](SerialisableState& record) { record.peerDetails.resize(1); }, 0},
        {"with unreadable turns of the person",
         [](SerialisableState& record) { record.peerDetails[0].turnStreamBase64 = "not turns"; }, 0},
        {"with neither side", [](SerialisableState& record) { record.peerDetails.clear(); }, 0},
    };
    for (const auto& [name, damage, atFault] : cases) {
        SCOPED_TRACE(name);
        SerialisableState record = played.replay;
        damage(record);
        const std::optional<ReplayResult> replayed = PlayReplay(TheEngine(), played.setup, record);
        ASSERT_TRUE(replayed.has_value());
        EXPECT_EQ(replayed->End, ReplayEnd::Fault);
        EXPECT_EQ(replayed->AtFault, atFault);
    }
}

// The computer's moves are played again by the check itself, and forged moves in the person's turns are refused as
// the game refused them: what either record says of the computer, or adds in the person's name, changes nothing.
TEST_F(ReplayCheck, TheComputerIsPlayedAgainAndForgedMovesAreRefused) {
    const Played played = PlayOut({.matchId = "c0ffee0000000005", .opponent = MatchSetup::Opponent::Computer}, 5);
    const auto changeTurns = [](int side, std::function<void(SimulationTurn&)> change) {
        return [side, change](SerialisableState& replay) {
            SerialisableState::Peer& peer = replay.peerDetails.at(side);
            TurnStream turns = peer.Turns().value();
            std::ranges::for_each(turns.m_Turns, change);
            peer.SetTurns(turns);
        };
    };
    const auto add = [](std::function<UserCommandPtr()> command) {
        return [command](SimulationTurn& turn) {
            if (turn.m_TurnNumber % 30 == 10)
                turn.m_UserCommands.push_back(command());
        };
    };
    const int wall = 0;
    const struct {
        const char* name;
        std::function<void(SerialisableState&)> tamper;
        bool refused;
    } cases[] = {
        {"the computer's moves deleted", changeTurns(1, [](SimulationTurn& turn) { turn.m_UserCommands.clear(); }),
         false},
        {"the computer's turns cut short",
         [](SerialisableState& replay) {
             SerialisableState::Peer& peer = replay.peerDetails.at(1);
             TurnStream turns = peer.Turns().value();
             turns.m_Turns.resize(Simulation::TurnBuffer);
             peer.SetTurns(turns);
         },
         false},
        {"free level-15 units at the computer's wall",
         changeTurns(0, add([] { return std::make_shared<UserCommandSpawnUnit>(0, 1000, 15, 2, 13); })), true},
        {"units in the computer's name at the person's wall",
         changeTurns(0, add([&] { return std::make_shared<UserCommandSpawnUnit>(1, 1000, 1, 2, wall); })), true},
        {"draws for player 2", changeTurns(0, add([] { return std::make_shared<UserCommandDrawUnitCard>(2, 0); })),
         true},
    };
    // What the honest record has refused, which a race with the computer's moves may give.
    ASSERT_TRUE(PlayReplay(TheEngine(), played.setup, played.replay).has_value());
    const int honestRefusals = Sim().RefusedCommandsCount();
    for (const auto& [name, tamper, refused] : cases) {
        SCOPED_TRACE(name);
        SerialisableState replay = played.replay;
        tamper(replay);
        const std::optional<ReplayResult> replayed = PlayReplay(TheEngine(), played.setup, replay);
        ASSERT_TRUE(replayed.has_value());
        EXPECT_EQ(*replayed, played.result);
        EXPECT_EQ(Sim().RefusedCommandsCount() > honestRefusals, refused);
    }
}

} // namespace
} // namespace Stonefray
