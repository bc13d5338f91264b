// The second world is an engine of its own on a thread of its own. The two swap their packets after every step,
// which makes each run repeat exactly.

#include "battle/sim/BattleSetup.h"
#include "battle/sim/Hand.h"
#include "battle/sim/ReplayCheck.h"
#include "battle/sim/features/GamePlayerStats.h"
#include "battle/sim/turns/SerialisableState.h"
#include "data/cards/CardDetails.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "devtools/ChecksumTrace.h"
#include "devtools/RandomPlay.h"
#include "engine/core/Text.h"
#include "foundation/LogFile.h"
#include "net/packets/PeerUpdatePacket.h"
#include "support/MatchTest.h"

#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace Stonefray {
namespace {

using namespace testing;

/// Loses a quarter of the packets, doubles a quarter, and delays each by up to 0.6 s.
class BadLink : public Object, public IRelayLink {
public:
    // Becomes the current link, through which the simulation sends. The two worlds pass different
    // seeds, so their losses and delays differ.
    BadLink(int socket, std::uint32_t seed) : m_Socket(socket), m_Random(seed) { Current = this; }

    bool IsConnectedToServer() const override { return true; }
    int ActivePeerCount() const override { return 1; }
    void CloseConnections(std::string_view) override {}
    // The packet is turned into bytes at once, as the other world shares no objects with this one
    // and takes it in later.
    void SendPeerUpdate(const PeerUpdate& update, int) override {
        RawBinarySerialiser payload;
        PeerUpdatePacket(update).Serialise(payload);
        // The draw of 0, 1, 2 or 3 gives 0, 1, 1 or 2 copies. Each copy draws its own delay of 0
        // to 29 steps, so packets also overtake one another.
        for (int copies = (m_Random.NextInt(4) + 1) / 2; copies > 0; --copies)
            m_InFlight.emplace(m_Step + m_Random.NextInt(30),
                               Bytes(payload.GetData().begin(), payload.GetData().end()));
    }

    // Sends what is due, then waits for the other world's message and hands on its packets. The
    // waiting keeps the two in step, so both must call this equally often.
    void Step() {
        RawBinarySerialiser due;
        // The map is sorted by the step at which a packet is due, so the loop stops at the first
        // that is not. A delay of 0 goes out in the same step.
        for (; !m_InFlight.empty() && m_InFlight.begin()->first <= m_Step; m_InFlight.erase(m_InFlight.begin()))
            due.Serialise(m_InFlight.begin()->second);
        ++m_Step;
        RawBinarySerialiser arrived = Swap(due);
        for (Bytes payload; arrived.Deserialise(payload);) {
            RawBinarySerialiser in(payload);
            if (PeerUpdatePacket packet; packet.Deserialise(in))
                packet.TriggerReceivedEvent();
        }
    }

    // Both sides send before they receive, so neither waits for the other to begin. The socket
    // keeps messages whole, so one recv takes one message; one longer than the 32768 bytes of the
    // buffer would be cut, and that limit holds for the closing report too.
    RawBinarySerialiser Swap(RawBinarySerialiser ours) const {
        // An empty message would read as the other side having gone.
        ours.Serialise(false);
        // With MSG_NOSIGNAL, writing to a side that has closed gives an error instead of a signal
        // that ends the process. The recv below then notices the closed socket and throws.
        send(m_Socket, ours.GetData().data(), ours.GetData().size(), MSG_NOSIGNAL);
        Bytes theirs(1 << 15);
        const ssize_t size = recv(m_Socket, theirs.data(), theirs.size(), 0);
        if (size <= 0)
            throw std::runtime_error("The other world has ended");
        // Takes off the one byte that was added before sending, so a reader that runs to the end
        // of the data does not meet it.
        return RawBinarySerialiser(ByteSpan(theirs).first(size - 1));
    }

private:
    int m_Socket;
    fgRandom m_Random;
    int m_Step = 0;
    // Keyed by step. Packets due at the same step go out in the order in which they were entered.
    std::multimap<int, Bytes> m_InFlight;
};

class TwoWorlds : public MatchTest {
public:
    // What both worlds came to, as seen from this one. `ours` has to stay the first member, since
    // PlaySide fills it by position.
    struct Outcome {
        ChecksumTrace::Values ours, theirs;
        bool theyDesynced = false;
        /// The commands that the rules refused in each world.
        int ourRefusals = 0, theirRefusals = 0;
        /// What the other world wrote to its log.
        std::string theirLog;
    };

    /// Both sides play at random. `meddle` is called in this world alone, half way through.
    /// `begin` runs on this side once the battle is loaded, `meddle` a quarter of the way in.
    Outcome PlayTogether(
        const std::function<void()>& meddle, const std::function<void()>& begin = [] {});

protected:
    // Plays one side in the world of the calling thread. Both sides must run the same number of
    // steps and then the one swap of reports, or one of them would wait for a message that does
    // not come.
    Outcome PlaySide(
        int side, int socket, const std::function<void()>& meddle, const std::function<void()>& begin = [] {}) {
        // Fixed, and not cut short when the match ends, so that both worlds swap equally often. It
        // leaves room for the 20 of game time and for what a bad connection adds.
        constexpr int Steps = 2000;
        Rules().game->game_time = 20;
        Rules().game->enable_overtime = false;
        // Made before Load, so the match has a link from its start. The side also serves as the
        // seed.
        BadLink link(socket, side);
        Load({.opponent = MatchSetup::Opponent::Remote, .localPlayerIndex = side});
        begin();
        const ChecksumTrace trace;
        RandomPlay play(side, side);
        for (int step = 0; step < Steps; ++step) {
            TheEngine().Step(Time::FixedDelta);
            link.Step();
            // Step 500 of 2000, after the packets of that step were swapped.
            if (step == Steps / 4)
                meddle();
        }

        const int refusals = Sim().RefusedCommandsCount();
        RawBinarySerialiser report;
        report.Serialise(Sim().IsDesync());
        report.Serialise(refusals);
        // The checksums come last because their number is not sent: the reader takes two fixed
        // values and then checksums until the data ends. The order of writing and reading must
        // stay the same.
        for (const std::uint32_t checksum : trace.Checksums())
            report.Serialise(checksum);
        report = link.Swap(report);
        Outcome outcome{trace.Checksums()};
        outcome.ourRefusals = refusals;
        report.Deserialise(outcome.theyDesynced);
        report.Deserialise(outcome.theirRefusals);
        for (std::uint32_t checksum = 0; report.Deserialise(checksum);)
            outcome.theirs.push_back(checksum);
        return outcome;
    }
};

/// The fixture again, with an engine of its own on the thread that makes it.
struct OtherWorld : TwoWorlds {
    using TwoWorlds::PlaySide;
    // gtest's Test leaves this pure virtual. The object is made by hand and not by gtest, which
    // therefore calls neither SetUp nor TearDown on it.
    void TestBody() override {}
};

TwoWorlds::Outcome TwoWorlds::PlayTogether(const std::function<void()>& meddle, const std::function<void()>& begin) {
    int sockets[2];
    // SOCK_SEQPACKET keeps each message whole and in order, which Swap relies on. The loss and
    // delay come from BadLink alone.
    socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets);
    Outcome outcome;
    std::string theirLog;
    {
        // The jthread joins at the end of this block, so the variables that it refers to outlive
        // it, and its log can be read afterwards without a race.
        const std::jthread other([&] {
            OtherWorld world;
            Guarded([&] { world.PlaySide(1, sockets[1], [] {}); });
            // Outside Guarded, so that a world that ends early also closes its end. The other then
            // gets out of its recv and does not wait for ever.
            close(sockets[1]);
            // Asked for on this thread, so that it is the other world's log and not ours.
            theirLog = LogFile::GetLogContent();
        });
        Guarded([&] { outcome = PlaySide(0, sockets[0], meddle, begin); });
        close(sockets[0]);
    }
    // Kept apart until now: the assignment from PlaySide replaces the whole outcome and would wipe
    // a log stored there before.
    outcome.theirLog = std::move(theirLog);
    return outcome;
}

TEST_F(TwoWorlds, StayIdenticalOverABadConnection) {
    const Outcome outcome = PlayTogether([] {});
    EXPECT_GT(Game().CurrentGamestate(), GameState::GAME);
    // Player 1's blocks in this world can have come only over the link, so the moves did get
    // across.
    EXPECT_GT(Game().GetFeature<GamePlayerStats>()->GetStats(1)->BricksPlaced, 0);
    EXPECT_EQ(ChecksumTrace::FirstDifference(outcome.ours, outcome.theirs), std::nullopt);
    EXPECT_FALSE(Sim().IsDesync() || outcome.theyDesynced);
    EXPECT_EQ(outcome.ourRefusals + outcome.theirRefusals, 0) << "honest play is never refused";
}

// A modified game adds commands to its own turns. Both games refuse them at the same turn, so they go on agreeing,
// and the match is played to its end.
TEST_F(TwoWorlds, ForgedCommandsAreRefusedAlikeOnBothDevices) {
    // Looks up the simulation and the players when `meddle` is called. They cannot be taken here,
    // since each PlayTogether loads a new match.
    const auto forge = [](std::function<void(Simulation&, const Player&, const Player&)> add) {
        return [add] { add(Sim(), Side(0), Side(1)); };
    };
    // A card that only its own side takes, which the rules would allow there.
    const auto handCard = [](const Player& player) {
        // Goes through the hand for a card that may not be placed on the enemy's side. If there is
        // none, the slot after the last wraps round to 0 and that card is returned whatever it is,
        // so the loop ends.
        for (int slot = 0;; ++slot)
            if (const Deck::Card* card = player.TurnHand->GetUnitCard(slot % Hand::NumUnitCards());
                slot >= Hand::NumUnitCards() || !card->Details()->PlacementOptions().m_CanPlaceOnEnemySide)
                return *card;
    };
    const struct {
        const char* name;
        std::function<void()> meddle;
    } cases[] = {
        {"twenty free level-15 units at the opponent's wall", forge([](Simulation& sim, const Player&, const Player&) {
             // The lanes wrap round, so the 20 units spread over the board's width, all in its
             // last row.
             for (int i = 0; i < 20; ++i)
                 sim.AddUserCommand(UserCommandSpawnUnit(0, 1000, 15, i % Board().NumLanes(), Board().TotalRows() - 1));
         })},
        {"a card of the hand in the opponent's half", forge([&](Simulation& sim, const Player& me, const Player&) {
             const Deck::Card card = handCard(me);
             sim.AddUserCommand(UserCommandSpawnUnit(0, card.CardId(), card.Level(), 2, Board().TotalRows() - 3));
         })},
        {"a unit in the opponent's name", forge([&](Simulation& sim, const Player&, const Player& foe) {
             // Card, level and place would suit player 1. What is wrong is that they come in the
             // turns of player 0.
             const Deck::Card card = handCard(foe);
             sim.AddUserCommand(UserCommandSpawnUnit(1, card.CardId(), card.Level(), 2, Board().TotalRows() - 3));
         })},
        {"a 15-mana charge against the opponent, and redraws of its hand",
         forge([](Simulation& sim, const Player&, const Player&) {
             sim.AddUserCommand(UserCommandChargeMana(1, 15));
             for (int slot = 0; slot < Hand::NumUnitCards(); ++slot)
                 sim.AddUserCommand(UserCommandDrawUnitCard(1, slot));
         })},
        {"draws for players 2 and 3", forge([](Simulation& sim, const Player&, const Player&) {
             // The match has players 0 and 1, so these name nobody.
             sim.AddUserCommand(UserCommandDrawUnitCard(2, 0));
             sim.AddUserCommand(UserCommandDrawUnitCard(3, 1));
         })},
    };
    for (const auto& [name, meddle] : cases) {
        SCOPED_TRACE(name);
        // `meddle` runs in this world alone. The other meets the forged commands when they arrive
        // in this side's turns.
        const Outcome outcome = PlayTogether(meddle);
        EXPECT_EQ(ChecksumTrace::FirstDifference(outcome.ours, outcome.theirs), std::nullopt);
        EXPECT_FALSE(Sim().IsDesync() || outcome.theyDesynced);
        // Some must have been refused, or the equal counts below would hold for a forgery that
        // went unnoticed.
        EXPECT_GT(outcome.ourRefusals, 0);
        EXPECT_EQ(outcome.theirRefusals, outcome.ourRefusals);
        EXPECT_GT(Game().CurrentGamestate(), GameState::GAME) << "the match is played to its end";
    }
}

TEST_F(TwoWorlds, OneChangedHitPointIsReportedOnceOnEachSide) {
    // Changed outside any command, so nothing tells the other world of it and the two differ from
    // then on.
    const Outcome outcome = PlayTogether([] { --Side(1).HitPoints; });
    EXPECT_TRUE(Sim().IsDesync() && outcome.theyDesynced);
    for (const std::string& content : {LogFile::GetLogContent(), outcome.theirLog}) {
        const std::vector<std::string> log = Text::SplitLines(content);
        // The worlds stay different for the remaining steps, yet the report and the dump of the
        // state may each appear once.
        EXPECT_THAT(log, Contains(HasSubstr("Desync detected")).Times(1));
        EXPECT_THAT(log, Contains(HasSubstr("State at frame")).Times(1));
    }
}

// What one device sends of a match between two people is enough to learn the result that both saw. Moves changed after
// the fact give another world, and turns that stop short of the result decide nothing.
TEST_F(TwoWorlds, TheReplayThatADeviceSendsGivesItsResultUnlessItIsTamperedWith) {
    // Empty until `begin` runs, as the watch must be made for the match that PlaySide loads. The
    // setup is copied there too, because the replays below put other matches in its place.
    std::optional<DecisionWatch> watch;
    std::optional<BattleSetup> setup;
    SerialisableState sent;
    PlayTogether([] {},
                 [&] {
                     watch.emplace();
                     setup = *Game().Setup();
                     Game().OnReplayRecorded.Add(this, [&](const SerialisableState& replay) { sent = replay; });
                 });
    ASSERT_TRUE(watch->Result() && setup && !sent.peerDetails.empty());
    const ReplayResult honest = *watch->Result();

    // Decodes one side's turns, changes them and encodes them again, so the record stays readable
    // and only the moves in it differ.
    const auto changeTurns = [](int side, std::function<void(std::vector<SimulationTurn>&)> change) {
        return [side, change](SerialisableState& replay) {
            SerialisableState::Peer& peer = replay.peerDetails.at(side);
            TurnStream turns = peer.Turns().value();
            change(turns.m_Turns);
            peer.SetTurns(turns);
        };
    };
    // The turns stay and only their commands go. The replay can therefore run on to a decision,
    // but in another match.
    const auto withoutMoves = [](std::vector<SimulationTurn>& turns) {
        for (SimulationTurn& turn : turns)
            turn.m_UserCommands.clear();
    };
    // Here the turns themselves are missing, so the replay runs out before there is a result and
    // ends as TurnsEnd.
    const auto halved = [](std::vector<SimulationTurn>& turns) { turns.resize(turns.size() / 2); };
    const struct {
        const char* name;
        std::function<void(SerialisableState&)> tamper;
        bool decided, same;
    } cases[] = {
        {"as it was sent", [](SerialisableState&) {}, true, true},
        {"the opponent's moves left out", changeTurns(1, withoutMoves), true, false},
        {"the sender's moves left out", changeTurns(0, withoutMoves), true, false},
        {"the opponent's turns cut in half", changeTurns(1, halved), false, false},
        {"the sender's turns cut in half", changeTurns(0, halved), false, false},
    };
    for (const auto& [name, tamper, decided, same] : cases) {
        SCOPED_TRACE(name);
        // Each case spoils a fresh copy, so the damage does not add up.
        SerialisableState replay = sent;
        tamper(replay);
        const std::optional<ReplayResult> replayed = PlayReplay(TheEngine(), *setup, replay);
        ASSERT_TRUE(replayed.has_value());
        EXPECT_EQ(replayed->End, decided ? ReplayEnd::Decided : ReplayEnd::TurnsEnd);
        EXPECT_EQ(*replayed == honest, same);
    }
}

// A link that stays up but carries nothing: what is sent is dropped and no packet arrives unless
// the test raises one itself.
struct SilentLink : Object, IRelayLink {
    bool connected = true;

    SilentLink() { Current = this; }
    bool IsConnectedToServer() const override { return connected; }
    int ActivePeerCount() const override { return 1; }
    void SendPeerUpdate(const PeerUpdate&, int) override {}
    void CloseConnections(std::string_view) override {}
};

TEST_F(TwoWorlds, ASilentPeerIsAwaitedUntilTheRelaySaysItHasLeft) {
    SilentLink link;
    Load({.opponent = MatchSetup::Opponent::Remote});
    std::vector<bool> timedOut;
    Sim().OnPeerConnectionTimeout.Add(this,
                                      [&](const Simulation::Peer& peer) { timedOut.push_back(peer.m_IsTimedOut); });
    Advance(2.9f);
    // At 30 frames a second, 2.9 s would be 87 frames. The world stops at 29, because the next
    // turn needs commands from the peer.
    EXPECT_EQ(Sim().LocalSimulationFrame(), 29);
    EXPECT_FALSE(Sim().AwaitsSilentPeer());
    // Silent for longer than the player is kept waiting unawares, but the relay still holds its seat: it may be
    // playing, so empty turns in its name would part the worlds.
    Advance(10);
    EXPECT_EQ(Sim().LocalSimulationFrame(), 29);
    // One event for the whole wait, not one for each step of it.
    EXPECT_THAT(timedOut, ElementsAre(true));
    EXPECT_TRUE(Sim().AwaitsSilentPeer());

    PeerUpdatePacket packet;
    packet.m_FromPlayerIndex = 1;
    packet.TriggerReceivedEvent();
    EXPECT_THAT(timedOut, ElementsAre(true)) << "that was another match's packet";
    // The id of a default setup, which is what Load was given. With the right check, the same
    // packet counts as a sign of life and the event reports the peer as back.
    packet.m_MatchIdCheck = Simulation::CalcMatchIdCheck(MatchSetup().matchId);
    packet.TriggerReceivedEvent();
    EXPECT_THAT(timedOut, ElementsAre(true, false));
    EXPECT_FALSE(Sim().AwaitsSilentPeer());

    // The relay's peer 2 is here the player with index 1.
    IRelayLink::OnPeerConnectionStateChanged(2, IRelayLink::PeerConnectionState::Disconnected);
    Advance(1);
    // One second adds 30 frames to the 29. Had the wait of some 13 s been made up, the number
    // would be in the hundreds.
    EXPECT_NEAR(Sim().LocalSimulationFrame(), 59, 2) << "gone, it plays empty turns; the wait is not made up";

    // Now this device's own connection goes. Two steps are too few for a block to reach its turn,
    // so the empty queue means that it was not kept waiting there.
    link.connected = false;
    Play(0, Constants::NormalBlockId, 1, 1);
    Step(2);
    EXPECT_EQ(Sim().PendingCommandsCount(), 0);
}

} // namespace
} // namespace Stonefray
