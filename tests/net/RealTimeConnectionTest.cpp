#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "foundation/serialisers/RawBinarySerialiser.h"
#include "net/MatchInstance.h"
#include "net/RealTimeConnectionManager.h"
#include "net/packets/SmallPackets.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <random>

namespace Stonefray {
namespace {

using RelayLink = EngineTest;

/// Delivers a packet as the relay would, from that peer.
void Receive(const IPacket& packet, int sender) {
    RawBinarySerialiser bytes;
    packet.Serialise(bytes);
    RealTimeConnectionManager::Instance().OnPacketReceived(
        {.OpCode = static_cast<int>(packet.GetTypeEnum()), .Sender = sender, .Payload = bytes.GetData()});
}

TEST_F(RelayLink, OnlyTheRelayAcknowledges) {
    const RealTimeConnectionManager& manager = RealTimeConnectionManager::Instance();
    Receive(ServerAckPacket(), 2);
    EXPECT_FALSE(manager.IsConnectedToServer()) << "a player posing as the relay";
    EXPECT_EQ(manager.Stats().PacketsAcknowledged, 0);
    Receive(ServerAckPacket(), RelayProtocol::ServerPeerId);
    EXPECT_TRUE(manager.IsConnectedToServer());
    EXPECT_EQ(manager.Stats().PacketsAcknowledged, 1);
}

TEST_F(RelayLink, NobodySpeaksForTheOtherPlayer) {
    std::vector<int> taunts;
    TauntPacket::OnTauntPacket.Add(this, [&](const TauntPacket& taunt) { taunts.push_back(taunt.m_tauntId); });
    TauntPacket taunt;
    taunt.m_tauntId = 2178;
    Receive(taunt, 2);
    taunt.m_fromPlayerIndex = 1;
    taunt.m_tauntId = 2181;
    Receive(taunt, 2);
    EXPECT_THAT(taunts, testing::ElementsAre(2181));
    TauntPacket::OnTauntPacket.RemoveAll(this);
}

/// A match against a person whose relay nobody runs.
MatchInstance MatchWithoutRelay() {
    GlobalConfig::WithShippedTables();
    StonefrayUser::GetLocalUser().PlayerId = "me";
    const Json data = {{"game_mode", "arena"}};
    return MatchInstance(
        MatchDetails::Create({{"matchId", "0123456789abcdef01234567"},
                              {"matchData", data},
                              {"participants", {{{"id", "me"}, {"peerId", 1}}, {{"id", "you"}, {"peerId", 2}}}},
                              {"host", "127.0.0.1"},
                              {"port", 9},
                              {"accessToken", "t"}}));
}

TEST_F(RelayLink, AClosedConnectionStaysClosedOnResume) {
    const MatchInstance match = MatchWithoutRelay();
    RealTimeConnectionManager& manager = RealTimeConnectionManager::Instance();
    int answers = 0;
    manager.JoinMatch(match, {this, [&](bool) { ++answers; }});
    EXPECT_TRUE(manager.IsActive());
    EXPECT_EQ(manager.SessionState(), RelayState::Connecting);

    manager.CloseConnections("test");
    manager.OnApplicationPause(true);
    manager.OnApplicationPause(false);
    Advance(1);
    EXPECT_EQ(manager.SessionState(), RelayState::Disconnected);
    EXPECT_FALSE(manager.IsActive());
    EXPECT_EQ(answers, 0) << "a join that was given up is not answered";
}

TEST_F(RelayLink, GivingUpAnswersAPendingJoinOnceAndALaterJoinStartsAfresh) {
    const MatchInstance match = MatchWithoutRelay();
    RealTimeConnectionManager& manager = RealTimeConnectionManager::Instance();
    int losses = 0;
    IRelayLink::OnConnectionLost.Add(this, [&] { ++losses; });
    std::vector<bool> answers;
    manager.JoinMatch(match, {this, [&](bool joined) { answers.push_back(joined); }});

    // Each acknowledgement that is then followed by a long silence costs one attempt; the relay never says that it
    // is ready.
    for (int attempt = 0; attempt <= RealTimeConnectionManager::MaxReconnectAttempts; ++attempt) {
        ASSERT_TRUE(manager.IsActive()) << "after " << attempt << " attempts";
        Receive(ServerAckPacket(), RelayProtocol::ServerPeerId);
        Advance(RealTimeConnectionManager::ReconnectThresholdSeconds + 1);
    }
    EXPECT_EQ(manager.ReconnectCount(), RealTimeConnectionManager::MaxReconnectAttempts + 1);
    ASSERT_TRUE(StepUntil([&] { return !manager.IsActive(); }, 1));
    Advance(3);
    EXPECT_THAT(answers, testing::ElementsAre(false));
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(manager.SessionState(), RelayState::Disconnected);

    manager.JoinMatch(match, {this, [&](bool joined) { answers.push_back(joined); }});
    EXPECT_TRUE(manager.IsActive());
    EXPECT_EQ(manager.ReconnectCount(), 0);
    manager.CloseConnections("test");
    EXPECT_THAT(answers, testing::ElementsAre(false));
    IRelayLink::OnConnectionLost.RemoveAll(this);
}

// However long each attempt takes, the game gives up before the relay, which keeps the seat of a player who has
// dropped for 45 s, tells the opponent that this player has left: were it to come back after that, the two games
// would no longer play the same match.
TEST_F(RelayLink, AGameGivesUpReconnectingBeforeTheRelayFreesItsSeat) {
    const MatchInstance match = MatchWithoutRelay();
    RealTimeConnectionManager& manager = RealTimeConnectionManager::Instance();
    std::vector<bool> answers;
    manager.JoinMatch(match, {this, [&](bool joined) { answers.push_back(joined); }});
    Receive(ServerAckPacket(), RelayProtocol::ServerPeerId);
    Advance(RealTimeConnectionManager::ReconnectThresholdSeconds + 0.5f);
    ASSERT_EQ(manager.ReconnectCount(), 1);
    // The attempt drags on: something comes from the relay now and then, but it never takes the game back.
    float seconds = RealTimeConnectionManager::ReconnectThresholdSeconds + 0.5f;
    for (; manager.IsActive() && seconds < 60; seconds += 2) {
        Receive(ServerAckPacket(), RelayProtocol::ServerPeerId);
        Advance(2);
    }
    EXPECT_FALSE(manager.IsActive());
    EXPECT_LE(seconds, 42);
    EXPECT_EQ(manager.ReconnectCount(), 1);
    EXPECT_THAT(answers, testing::ElementsAre(false));
}

// At 40% loss each way, about a third of what we send is acknowledged and a third of what the opponent sends reaches
// us, and runs of a second or two without either are common. The connection is kept through three minutes of that,
// and given up only once the relay has been silent for long.
TEST_F(RelayLink, APoorNetworkKeepsItsConnection) {
    const MatchInstance match = MatchWithoutRelay();
    RealTimeConnectionManager& manager = RealTimeConnectionManager::Instance();
    manager.JoinMatch(match, {this, [](bool) {}});
    Receive(ServerAckPacket(), RelayProtocol::ServerPeerId);
    std::mt19937 random(34);
    std::bernoulli_distribution heard(0.36);
    int longestSilence = 0;
    for (int silence = 0, send = 0; send < 180 * RealTimeConnectionManager::KeepAliveHtz; ++send) {
        const bool acknowledged = heard(random);
        const bool fromOpponent = heard(random);
        if (acknowledged)
            Receive(ServerAckPacket(), RelayProtocol::ServerPeerId);
        if (fromOpponent)
            Receive(KeepAlivePacket(), 2);
        silence = acknowledged || fromOpponent ? 0 : silence + 1;
        longestSilence = std::max(longestSilence, silence);
        Advance(1.0f / RealTimeConnectionManager::KeepAliveHtz);
    }
    ASSERT_GE(longestSilence, 5) << "the losses should leave a silence of a second at least";
    EXPECT_EQ(manager.TotalReconnectCount(), 0);

    Advance(RealTimeConnectionManager::ReconnectThresholdSeconds + 1);
    EXPECT_EQ(manager.TotalReconnectCount(), 1) << "a relay that says nothing at all is given up on";
    manager.CloseConnections("test");
}

} // namespace
} // namespace Stonefray
