#include "battle/sim/commands/InstantCommands.h"
#include "engine/core/Text.h"
#include "foundation/LogFile.h"
#include "net/packets/PeerUpdatePacket.h"
#include "support/MatchTest.h"

namespace Stonefray {
namespace {

using namespace testing;

/// A relay that carries nothing: the test hands the packets over itself.
struct QuietLink : Object, IRelayLink {
    QuietLink() { Current = this; }
    bool IsConnectedToServer() const override { return true; }
    int ActivePeerCount() const override { return 1; }
    void SendPeerUpdate(const PeerUpdate&, int) override {}
    void CloseConnections(std::string_view) override {}
};

/// Turns of one player, each charging mana by its own number, so that a copy can be told from the original.
TurnStream TurnsOf(int playerIndex, int first, int last) {
    TurnStream stream;
    for (int number = first; number <= last; ++number)
        stream.Add({number, 0, {std::make_shared<UserCommandChargeMana>(playerIndex, number % 16)}});
    return stream;
}

class PeerTurns : public MatchTest {
public:
    QuietLink link;

    PeerTurns() { Load({.opponent = MatchSetup::Opponent::Remote}); }

    /// From the opponent, player 1: its own turns from 6 to 12, and whatever it claims of ours.
    static void Receive(const TurnStream& ours, int acknowledgedOfOurs) {
        PeerUpdatePacket packet;
        packet.m_FromPlayerIndex = 1;
        packet.m_MatchIdCheck = Simulation::CalcMatchIdCheck(MatchSetup().matchId);
        packet.m_TurnStreams = {ours, TurnsOf(1, 6, 12)};
        packet.m_AcknowledgedTurns = {static_cast<std::uint16_t>(acknowledgedOfOurs), 12};
        packet.TriggerReceivedEvent();
    }

    static std::vector<int> OwnTurnsHeld(int first, int last) {
        std::vector<int> held;
        for (int number = first; number <= last; ++number)
            if (Sim().GetPeer(0)->GetTurn(number))
                held.push_back(number);
        return held;
    }

    static int LinesWith(std::string_view text) {
        return static_cast<int>(
            std::ranges::count_if(Text::SplitLines(LogFile::GetLogContent()),
                                  [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
};

TEST_F(PeerTurns, AnOpponentCannotPlayOrCancelOurMoves) {
    Sim().AddUserCommand(UserCommandChargeMana(0, 1));
    Receive(TurnsOf(0, 6, 9), 9);
    EXPECT_EQ(Sim().GetPeer(1)->HighestTurn(), 12) << "its own turns are its to give";
    EXPECT_THAT(OwnTurnsHeld(6, 9), IsEmpty());
    EXPECT_EQ(LinesWith("Refused 4 turns of player 0 from player 1"), 1);

    // Turn 0 makes our turn 6 from our own command, which a forged copy would have thrown away.
    RunFrames(Simulation::SimulationFramesPerTurn);
    const SimulationTurn* turn = Sim().GetPeer(0)->GetTurn(6);
    ASSERT_TRUE(turn);
    ASSERT_EQ(turn->m_UserCommands.size(), 1);
    EXPECT_EQ(turn->m_UserCommands[0]->Describe(), UserCommandChargeMana(0, 1).Describe());
    EXPECT_EQ(LinesWith("Discarding"), 0);
}

TEST_F(PeerTurns, AGameStartedAgainTakesBackOnlyTheTurnsItCouldHaveMade) {
    // As the conductor does for a match that the game found in progress when it started.
    Sim().TakeBackOwnTurns();
    // The opponent's turns reach 12, so ours cannot have gone beyond 18.
    const std::vector<int> sixToEight{6, 7, 8}, withoutNine{6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    const struct {
        TurnStream ours;
        int acknowledged;
        std::vector<int> held;
        int refusals;
    } updates[] = {
        {TurnsOf(0, 6, 8), 20, sixToEight, 0},
        {TurnsOf(0, 10, 20), 20, withoutNine, 1},
        // It holds no more of ours than we do now, so that is all it could give back.
        {{}, 8, withoutNine, 1},
        {TurnsOf(0, 9, 9), 20, withoutNine, 2},
    };
    for (const auto& [ours, acknowledged, held, refusals] : updates) {
        Receive(ours, acknowledged);
        EXPECT_EQ(OwnTurnsHeld(6, 30), held) << acknowledged;
        EXPECT_EQ(LinesWith("turns of player 0 from player 1"), refusals) << acknowledged;
    }
}

} // namespace
} // namespace Stonefray
