/*
 * Checks that commands, turn streams and packets keep their exact layout when written, and that
 * readers cope with damaged or oversized input. The command table feeds StreamOf, whose streams
 * fill BusyUpdate. The cut and mutation tests turn that packet into bytes with PayloadOf, damage
 * them and hand them to Read. Contents then makes turns comparable by serialising them again. The
 * last tests cover the match check, the order in which a peer accepts turns, and the rolling state
 * checksum.
 */
#include "battle/sim/Simulation.h"
#include "battle/sim/commands/InstantCommands.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "foundation/serialisers/BitBuffer.h"
#include "net/packets/PeerUpdatePacket.h"
#include "net/packets/SmallPackets.h"
#include "support/EngineTest.h"

namespace Stonefray {
namespace {

using WireFormat = EngineTest;

// Pairs a command with the number of bits it takes once serialised. StreamOf picks from this table
// by index modulo 7, so a new entry needs that number changed too, and a new order changes which
// commands the streams carry.
const std::pair<UserCommandPtr, int> CommandsAndBits[] = {
    {std::make_shared<UserCommandSpawnUnit>(1, 1031, 15, 9, 13, 65537), 56},
    {std::make_shared<UserCommandSpawnBlock>(0, 1514, 65535, 31, 0), 68},
    {std::make_shared<UserCommandChargeMana>(1, 15), 9},
    {std::make_shared<UserCommandChargeBlockTime>(0, 8000), 21},
    {std::make_shared<UserCommandDrawUnitCard>(1, 3), 7},
    {std::make_shared<UserCommandDrawBlockCard>(1), 5},
    {std::make_shared<UserCommandSelectCard>(0, -2), 37}};

// The contents of a turn follow from its number: the checksum is 1000 plus the number, and the
// number modulo 3 gives the count of commands. Turn 8 thus has checksum 1008 and two commands,
// table entries 1 and 2.
TurnStream StreamOf(std::initializer_list<int> numbers) {
    TurnStream stream;
    for (const int number : numbers) {
        SimulationTurn turn{number, 1000u + number};
        for (int i = 0; i < number % 3; ++i)
            turn.m_UserCommands.push_back(CommandsAndBits[(number + i) % 7].first);
        stream.Add(turn);
    }
    return stream;
}

/// Each turn on its own, in a form that can be compared.
std::vector<Bytes> Contents(const TurnStream& stream) {
    std::vector<Bytes> turns;
    for (const SimulationTurn& turn : stream.m_Turns) {
        BitBuffer bits;
        TurnStream{{turn}}.Serialise(bits);
        turns.push_back(bits.GetSizedData());
    }
    return turns;
}

Bytes PayloadOf(const IPacket& packet) {
    RawBinarySerialiser out;
    packet.Serialise(out);
    return {out.GetData().begin(), out.GetData().end()};
}

bool Read(IPacket& packet, const Bytes& payload) {
    RawBinarySerialiser in(payload);
    return packet.Deserialise(in);
}

// The first stream has consecutive turn numbers; the second has gaps and ends near the top of the
// 16-bit range, so both kinds pass through the cut and mutation tests.
PeerUpdatePacket BusyUpdate() {
    PeerUpdatePacket packet;
    packet.m_TurnStreams = {StreamOf({4, 5, 6, 7, 8}), StreamOf({2, 10, 11, 65534})};
    return packet;
}

TEST_F(WireFormat, EachCommandHasItsLengthAndSurvivesTheTrip) {
    for (const auto& [command, length] : CommandsAndBits) {
        BitBuffer sent, again;
        UserCommand::Serialise(*command, sent);
        // Going back to the start makes the remaining bits equal to all the bits written, and
        // places the reader at the command.
        sent.Seek(0);
        EXPECT_EQ(sent.GetRemainingBits(), length) << command->Describe();
        const UserCommandPtr received = UserCommand::Deserialise(sent);
        UserCommand::Serialise(*received, again);
        EXPECT_EQ(received->Describe(), command->Describe());
        EXPECT_EQ(again.GetSizedData(), sent.GetSizedData());
    }

    // A round trip would still pass if writer and reader changed together, so one command is also
    // held to fixed bytes.
    BitBuffer unit;
    UserCommand::Serialise(UserCommandSpawnUnit(1, 1003, 2, 4, 5, 0), unit);
    EXPECT_EQ(unit.GetSizedData(), (Bytes{0x88, 0x14, 0, 0, 0, 0x80, 0x21, 0}));
}

TEST_F(WireFormat, LongStreamsDropTheirChecksums) {
    BitBuffer bits;
    StreamOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}).Serialise(bits);
    bits.Seek(0);
    TurnStream received;
    ASSERT_TRUE(received.Deserialise(bits));
    ASSERT_EQ(received.m_Turns.size(), 10u);
    EXPECT_EQ(received.m_Turns[8].m_TurnNumber, 8);
    // StreamOf gave this turn the checksum 1008. In a stream of ten turns it arrives as 0, while
    // the number and the commands arrive intact.
    EXPECT_EQ(received.m_Turns[8].m_SimulationCRC, 0u);
    EXPECT_EQ(received.m_Turns[8].m_UserCommands.size(), 2u);
}

TEST_F(WireFormat, PacketsHaveTheirExactBytes) {
    PeerUpdatePacket update;
    update.m_FromPlayerIndex = 1;
    update.m_SimClock = 1;
    update.m_MatchIdCheck = 12345;
    update.m_AcknowledgedTurns = {111, 299};
    // The first two bytes, 0 and 20, count the 20 bytes after them, high byte first. Further on,
    // 0x3039 is the match check 12345, and 0x006F and 0x012B are the acknowledged turns 111 and
    // 299. Five bytes follow for the two empty streams.
    EXPECT_EQ(PayloadOf(update),
              (Bytes{0, 20, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0x30, 0x39, 0, 0x6F, 1, 0x2B, 3, 0, 0x0C, 0, 0}));

    TauntPacket taunt;
    // The trailing 99 is ignored and is not written back, whereas a payload of seven bytes, one
    // short of the eight needed, is refused.
    ASSERT_TRUE(Read(taunt, {0, 0, 0, 1, 0, 0, 0, 3, 99}));
    EXPECT_EQ(taunt.m_tauntId, 3);
    EXPECT_EQ(PayloadOf(taunt), (Bytes{0, 0, 0, 1, 0, 0, 0, 3}));
    EXPECT_FALSE(Read(taunt, Bytes(7)));

    VoteRematchPacket vote;
    // The last byte comes in as 2 and goes out as 1, so a non-zero vote is not kept as the raw
    // byte.
    ASSERT_TRUE(Read(vote, {0, 0, 0, 0, 2}));
    EXPECT_EQ(PayloadOf(vote), (Bytes{0, 0, 0, 0, 1}));

    // Codes 42 to 46 must give a packet that reports the same code. For 41 and 47, just outside
    // that range, 0 is expected, which is what a null packet yields here.
    for (std::uint32_t code = 41; code <= 47; ++code) {
        const auto packet = PacketFactory::CreatePacket(PacketFactory::PacketType{code});
        EXPECT_EQ(packet ? static_cast<std::uint32_t>(packet->GetTypeEnum()) : 0, code == 41 || code == 47 ? 0 : code);
    }
}

TEST_F(WireFormat, AnUpdateCutAnywhereYieldsOnlyTurnsThatWereSent) {
    const PeerUpdatePacket sent = BusyUpdate();
    const Bytes whole = PayloadOf(sent);
    // One packet receives all the cuts, so a read must not leave turns from the previous, shorter
    // cut in front of the new ones.
    PeerUpdatePacket received;
    for (size_t length = 0; length + 2 <= whole.size(); ++length) {
        // The outer length is made to agree, so that the cut reaches the turn streams.
        Bytes cut(whole.begin(), whole.begin() + 2 + length);
        // Only the low length byte is rewritten, so the trick works as long as fewer than 256
        // bytes follow the length.
        cut[1] = static_cast<std::uint8_t>(length);
        // Fifteen bytes after the length reach to the end of the second acknowledged turn. From
        // there on the packet is accepted even if its turn streams are cut short.
        EXPECT_EQ(Read(received, cut), length >= 15);
        for (const int index : {0, 1}) {
            std::vector<Bytes> expected = Contents(sent.m_TurnStreams[index]);
            ASSERT_LE(received.m_TurnStreams[index].m_Turns.size(), expected.size());
            // Shortening the expected list to the received count demands that the received turns
            // are exactly the first ones sent, in order and unaltered.
            expected.resize(received.m_TurnStreams[index].m_Turns.size());
            EXPECT_EQ(Contents(received.m_TurnStreams[index]), expected) << length;
        }
    }
    EXPECT_EQ(received.m_TurnStreams[1].m_Turns.size(), 4u);
    TakeErrors();
}

TEST_F(WireFormat, MutatedUpdatesNeverHoldMoreTurnsThanBits) {
    const Bytes whole = PayloadOf(BusyUpdate());
    // The fixed seed repeats the same 500 mutations on each run. A round flips one to four bits,
    // and may flip the same bit twice, which restores it.
    fgRandom random(1);
    for (int round = 0; round < 500; ++round) {
        Bytes mutated = whole;
        for (int flips = 1 + round % 4; flips > 0; --flips) {
            const std::uint32_t bit = random.NextUInt() % (8 * whole.size());
            mutated[bit / 8] ^= 1 << bit % 8;
        }
        PeerUpdatePacket received;
        // The result is ignored because a mutated packet may be accepted or refused; what counts
        // is that a damaged turn count cannot inflate the streams.
        Read(received, mutated);
        EXPECT_LT(received.m_TurnStreams[0].m_Turns.size() + received.m_TurnStreams[1].m_Turns.size(),
                  8 * whole.size());
    }
    TakeErrors();
}

// No game sends a stream of more turns than a match lasts, or a turn of more commands than touches give; a reader
// takes none of the first, and of the second only the turns before it.
TEST_F(WireFormat, StreamsBeyondWhatAMatchHoldsAreRefused) {
    // Writes a stream by hand, so that it can exceed limits: two flags, the turn count and 16 zero
    // bits, then the turns. A true bit announces a command and a false bit ends the turn, so an
    // empty turn costs one bit.
    const auto read = [](int turns, int commandsInLast) {
        BitBuffer bits;
        bits.Serialise(true);
        bits.Serialise(false);
        bits.Serialise(static_cast<std::uint16_t>(turns));
        bits.Serialise(std::uint16_t{0});
        for (int turn = 0; turn < turns; ++turn) {
            for (int i = 0; turn == turns - 1 && i < commandsInLast; ++i) {
                bits.Serialise(true);
                UserCommand::Serialise(UserCommandDrawBlockCard(0), bits);
            }
            bits.Serialise(false);
        }
        bits.Seek(0);
        TurnStream received;
        const bool whole = received.Deserialise(bits);
        return std::pair{whole, std::ssize(received.m_Turns)};
    };
    const int most = TurnStream::MaxTurnsInAMatch;
    const int fullest = TurnStream::MaxCommandsInATurn;
    EXPECT_EQ(read(most, fullest), std::pair(true, std::ptrdiff_t{most}));
    EXPECT_EQ(read(most + 1, 0), std::pair(false, std::ptrdiff_t{0}));
    EXPECT_EQ(read(3, fullest + 1), std::pair(false, std::ptrdiff_t{2}));
    TakeErrors();
}

// The expected values fit a hexadecimal reading modulo 65535: ffff is 65535 and gives 0, 10000 is
// 65536 and gives 1, and 3039 is 12345. The xyz lies before the last sixteen digits and has no
// effect.
TEST_F(WireFormat, TheMatchCheckUsesTheLastSixteenDigits) {
    for (const auto& [id, check] :
         {std::pair{"", 0}, {"ai_match", 0}, {"ffff", 0}, {"10000", 1}, {"xyz0000000000003039", 12345}})
        EXPECT_EQ(Simulation::CalcMatchIdCheck(id), check) << id;
}

// Turns 1, 2 and 4 do not count while turn 0 is absent. Adding 0 completes the run up to 2, and
// adding 3 joins it to the waiting 4. The second copy of turn 4, with checksum 8, must not replace
// the one with 7.
TEST_F(WireFormat, APeersHighestTurnNeedsAnUnbrokenRunAndTheFirstCopyWins) {
    SimulationPeer peer(0, 1);
    for (const int number : {1, 2, 4})
        peer.AddTurn({number, 7});
    EXPECT_EQ(peer.HighestTurn(), 0);
    peer.AddTurn({0});
    EXPECT_EQ(peer.HighestTurn(), 2);
    peer.AddTurn({3});
    peer.AddTurn({4, 8});
    EXPECT_EQ(peer.HighestTurn(), 4);
    EXPECT_EQ(peer.GetTurn(4)->m_SimulationCRC, 7u);
}

// The value depends on the frames before it, so this constant catches a change in how frames are
// combined, even one on which two peers of the same build would still agree.
TEST_F(WireFormat, TheRollingChecksumNeverChanges) {
    StateChecksum checksum;
    for (int frame = 0; frame < 20; ++frame) {
        checksum.BeginFrame().Serialise(frame);
        checksum.EndFrame();
    }
    EXPECT_EQ(checksum.Value(), 819744529u);
}

} // namespace
} // namespace Stonefray
