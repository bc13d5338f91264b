#include "support/TestServer.h"

#include "battle/sim/Simulation.h"
#include "battle/sim/turns/PeerUpdate.h"
#include "dev/Loopback.h"
#include "dev/LossyForwarder.h"
#include "devtools/debugmenu/NetStats.h"
#include "foundation/serialisers/RawBinarySerialiser.h"
#include "platform/relay/EnetHost.h"
#include "platform/relay/RelayClient.h"
#include "server/storage/Database.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <netinet/in.h>
#include <random>
#include <set>
#include <sys/socket.h>
#include <unistd.h>

namespace Stonefray {
namespace {

using namespace std::chrono_literals;
using RelayProtocol::Frame;
using RelayProtocol::ToByte;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

constexpr int PeerUpdateCode = 42;
constexpr int Acknowledgement = 43;
constexpr int KeepAlive = 44;
constexpr int Taunt = 45;

/// Writes down what its relay client reports.
struct Device : Object {
    void Join(const Json& match) {
        relay.Configure({match["host"],
                         match["port"],
                         match["accessToken"],
                         {this, [this](int peer) { heard.push_back(fmt::format("joined {}", peer)); }},
                         {this, [this](int peer) { heard.push_back(fmt::format("left {}", peer)); }},
                         {this,
                          [this](bool ready) {
                              heard.push_back(fmt::format("ready {} with {}", ready, relay.ActivePeers().size()));
                          }},
                         {this, &Device::OnPacket}});
        relay.Connect();
    }

    void OnPacket(const RelayPacket& packet) {
        if (packet.OpCode == Acknowledgement && packet.Sender == RelayProtocol::ServerPeerId)
            ++acknowledgements;
        else if (packet.OpCode != KeepAlive)
            heard.push_back(fmt::format("{} from {}, {} bytes", packet.OpCode, packet.Sender, packet.Payload.size()));
        if (packet.OpCode == PeerUpdateCode)
            peerUpdates.emplace_back(packet.Payload.begin(), packet.Payload.end());
    }

    void Update() {
        relay.Update();
        if (++updates % 50 == 0 && keepingAlive)
            Send(KeepAlive, RelayDelivery::Unreliable);
    }

    /// Counts what leaves, as the game's statistics do.
    void Send(int opCode, RelayDelivery delivery, std::vector<std::uint8_t> payload = {},
              std::optional<std::span<const int>> targets = std::nullopt) {
        sent += relay.State() == RelayState::ReliableAndFast ? 1 : 0;
        relay.Send(opCode, delivery, payload, targets);
    }

    RelayClient relay;
    std::vector<std::string> heard;
    std::vector<Bytes> peerUpdates;
    int acknowledgements = 0;
    int sent = 0;
    int updates = 0;
    bool keepingAlive = true;
};

class Relay : public testing::Test {
protected:
    Relay() {
        TestClient first(server);
        TestClient second(server);
        for (TestClient* client : {&first, &second}) {
            client->LogIn();
            client->Send(client->SearchRequest("arena"));
        }
        annsMatch = first.TakeMessage(Protocol::MatchFoundMessage);
        bobsMatch = second.TakeMessage(Protocol::MatchFoundMessage);
    }

    bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 20s) {
        const auto updateAndTest = [&] {
            for (Device* device : {&ann, &bob, &third})
                device->Update();
            return condition();
        };
        return Eventually(updateAndTest, limit);
    }

    void SeatBoth() {
        ann.Join(annsMatch);
        bob.Join(bobsMatch);
        ASSERT_TRUE(
            RunUntil([&] { return ann.relay.ActivePeers().size() == 2 && bob.relay.ActivePeers().size() == 2; }));
        ann.heard.clear();
        bob.heard.clear();
    }

    TestServer server{{"--computer-wait", "60"}};
    Json annsMatch;
    Json bobsMatch;
    Device ann;
    Device bob;
    Device third;
};

TEST_F(Relay, AcknowledgesAPlayerAloneThenCarriesPacketsToTheOther) {
    ann.Join(annsMatch);
    EXPECT_EQ(ann.relay.State(), RelayState::Connecting);
    ASSERT_TRUE(RunUntil([&] { return ann.acknowledgements >= 3; }));
    bob.Join(bobsMatch);
    ASSERT_TRUE(RunUntil([&] { return !bob.heard.empty(); }));

    ann.relay.Send(42, RelayDelivery::Unreliable, std::vector<std::uint8_t>(5000), std::array{2});
    bob.relay.Send(Taunt, RelayDelivery::Reliable, std::vector<std::uint8_t>(8));
    ASSERT_TRUE(RunUntil([&] { return ann.heard.size() == 3 && bob.heard.size() == 2; }));
    EXPECT_THAT(ann.heard, ElementsAre("ready true with 1", "joined 2", "45 from 2, 8 bytes"));
    EXPECT_THAT(bob.heard, ElementsAre("ready true with 2", "42 from 1, 5000 bytes"));
}

TEST_F(Relay, AcknowledgesEachPacketThatItTakesAndNothingElse) {
    SeatBoth();
    ASSERT_TRUE(RunUntil([&] { return ann.sent >= 10; }));
    // However each comes and whoever it is for, the sender alone hears of it, once. What no game may send is not
    // taken, and the relay has nothing to say of its own.
    ann.keepingAlive = false;
    ann.Send(Taunt, RelayDelivery::Reliable, std::vector<std::uint8_t>(8));
    ann.Send(42, RelayDelivery::Unreliable, std::vector<std::uint8_t>(300), std::array{2});
    ann.Send(KeepAlive, RelayDelivery::UnreliableSequenced);
    ann.Send(Taunt, RelayDelivery::Reliable, {}, std::array{1});
    const int taken = ann.sent;
    for (const int opCode : {Acknowledgement, 41, 47})
        ann.relay.Send(opCode, RelayDelivery::Reliable, {});
    EXPECT_FALSE(RunUntil([&] { return ann.acknowledgements > taken; }, 2500ms));
    EXPECT_EQ(ann.acknowledgements, taken);
    EXPECT_THAT(bob.heard, UnorderedElementsAre("45 from 1, 8 bytes", "42 from 1, 300 bytes"));
}

// The requests wait here for a lock on the store that only the test gives up. Meanwhile the relay goes on: a seated
// player hears from it many times over, and a newcomer takes a seat, whose token the relay reads for itself.
TEST_F(Relay, GoesOnWhileTheRequestsWait) {
    ann.Join(annsMatch);
    ASSERT_TRUE(RunUntil([&] { return ann.acknowledgements > 0; }));
    TestClient player(server);
    player.LogIn();

    Server::Database store(server.Folder() / "server.db");
    std::optional<Server::Database::Transaction> holding(store);
    std::optional<BackendResponse> answer;
    player.connection.Send(BackendRequest::LogEvent("GetPlayerStats").Set("PlayerId", player.Id()),
                           ResponseCallback::Unowned([&](const BackendResponse& response) { answer = response; }));
    const int acknowledged = ann.acknowledgements;
    bob.Join(bobsMatch);
    ASSERT_TRUE(RunUntil([&] {
        player.connection.Update();
        return answer || (ann.acknowledgements >= acknowledged + 10 && !ann.heard.empty() && !bob.heard.empty());
    }));
    EXPECT_FALSE(answer) << "the request waits for the lock";
    EXPECT_THAT(ann.heard, ElementsAre("ready true with 1", "joined 2"));
    EXPECT_THAT(bob.heard, ElementsAre("ready true with 2"));

    holding.reset();
    player.WaitUntil([&] { return answer.has_value(); });
    EXPECT_FALSE(answer->HasErrors());
}

TEST_F(Relay, AnswersSoThatAGameCountsTheLossOfTheWayThereAndBack) {
    // A network that loses a share of the datagrams each way answers that share of the rest again.
    struct Case {
        double loss, lowest, highest;
    };
    for (const auto [loss, lowest, highest] : {Case{0, 0, 0.01}, Case{0.3, 0.41, 0.61}}) {
        SCOPED_TRACE(loss);
        LossyForwarder network({.loss = loss, .seed = 7});
        network.Start(annsMatch["port"]);
        Json match = annsMatch;
        match["host"] = "127.0.0.1";
        match["port"] = network.Port();
        Device device;
        device.keepingAlive = false;
        device.Join(match);
        int rounds = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                device.Update();
                if (device.relay.State() == RelayState::Disconnected)
                    device.relay.Connect();
                else if (++rounds % 5 == 0)
                    device.Send(KeepAlive, RelayDelivery::Unreliable);
                return device.sent >= 400;
            },
            60s));
        // The last answers are on their way.
        EXPECT_FALSE(RunUntil(
            [&] {
                device.Update();
                return false;
            },
            500ms));
        const double measured = NetworkDebugWindow::Loss(device.sent, device.acknowledgements);
        EXPECT_GE(measured, lowest);
        EXPECT_LE(measured, highest);
    }
}

/// The descriptors that this process has open.
int OpenDescriptors() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// Each game that reconnects does so from a new port, for which the forwarder opens a socket towards the relay; once
// that game has gone quiet, its socket is closed again, so that a long soak does not run out of them.
TEST_F(Relay, TheLossyNetworkLetsGoOfTheSocketsOfGamesThatHaveGone) {
    const int before = OpenDescriptors();
    LossyForwarder network({.forgetGameAfter = 100ms});
    network.Start(annsMatch["port"]);
    constexpr int Games = 40;
    const sockaddr_in forwarder = Loopback(network.Port());
    for (int game = 0; game < Games; ++game) {
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        ASSERT_GE(socket, 0);
        const std::uint8_t noise[] = {1, 2, 3};
        sendto(socket, noise, sizeof noise, 0, reinterpret_cast<const sockaddr*>(&forwarder), sizeof forwarder);
        close(socket);
    }
    EXPECT_TRUE(Eventually([&] { return network.Counts().forwarded == Games; }));
    EXPECT_TRUE(Eventually([&] { return OpenDescriptors() <= before + 1; })) << OpenDescriptors() - before;
}

// On a network slow enough that the connection is made only after more than half of an attempt's time, the attempt
// still waits for its welcome rather than give up on it and begin again from nothing, as every attempt would.
TEST_F(Relay, AConnectionMadeLateInItsAttemptIsStillWelcomed) {
    LossyForwarder network({.delay = 1500ms});
    network.Start(annsMatch["port"]);
    Json match = annsMatch;
    match["host"] = "127.0.0.1";
    match["port"] = network.Port();
    Device device;
    device.Join(match);
    ASSERT_TRUE(RunUntil(
        [&] {
            device.Update();
            return !device.heard.empty();
        },
        30s));
    EXPECT_EQ(device.heard.front(), "ready true with 1");
}

// On a lossy network a hello or its welcome is often lost, and ENet waits longer before each resend: the game says
// hello again until it is welcomed, and the relay welcomes it again each time.
TEST_F(Relay, AHelloLeftUnansweredIsSaidAgainAndAnsweredAgain) {
    EnetHost game;
    const EnetHost::ConnectionId connection = game.Connect(server.Address().host, server.Address().port);
    ASSERT_TRUE(RunUntil([&] {
        const auto event = game.Poll();
        return event && event->type == EnetHost::Event::Type::Connected;
    }));
    std::vector<std::uint8_t> hello{ToByte(Frame::Hello)};
    const std::string token = annsMatch["accessToken"];
    hello.insert(hello.end(), token.begin(), token.end());
    int welcomes = 0;
    for (const RelayDelivery delivery : {RelayDelivery::Reliable, RelayDelivery::Unreliable}) {
        game.Send(connection, delivery, hello);
        game.Flush();
        ASSERT_TRUE(RunUntil([&] {
            while (const auto event = game.Poll())
                welcomes += event->type == EnetHost::Event::Type::Received && event->frame[0] == ToByte(Frame::Welcome);
            return welcomes == (delivery == RelayDelivery::Reliable ? 1 : 2);
        }));
    }

    // A relay that lets the first hello of each connection go unanswered still welcomes the game.
    EnetHost forgetful("127.0.0.1", 0);
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(forgetful.Socket(), reinterpret_cast<sockaddr*>(&address), &length);
    Json match = annsMatch;
    match["host"] = "127.0.0.1";
    match["port"] = ntohs(address.sin_port);
    Device device;
    device.Join(match);
    std::map<EnetHost::ConnectionId, int> hellos;
    ASSERT_TRUE(RunUntil([&] {
        while (const auto event = forgetful.Poll())
            if (event->type == EnetHost::Event::Type::Received && event->frame[0] == ToByte(Frame::Hello) &&
                ++hellos[event->connection] == 2)
                forgetful.Send(event->connection, RelayDelivery::Reliable,
                               std::array<std::uint8_t, 2>{ToByte(Frame::Welcome), 1});
        forgetful.Flush();
        device.Update();
        return !device.heard.empty();
    }));
    EXPECT_EQ(device.heard.front(), "ready true with 1");
}

TEST_F(Relay, AnnouncesALeavingButNotAReconnect) {
    SeatBoth();
    bob.relay.Disconnect();
    EXPECT_TRUE(bob.relay.ActivePeers().empty());
    bob.relay.Connect();
    ASSERT_TRUE(RunUntil([&] { return !bob.heard.empty(); }));
    // A game started anew takes the seat while its old connection still stands.
    third.Join(bobsMatch);
    EXPECT_FALSE(RunUntil([&] { return !ann.heard.empty(); }, 2s));
    EXPECT_EQ(bob.relay.State(), RelayState::Disconnected);

    third.relay.Leave();
    ASSERT_TRUE(RunUntil([&] { return !ann.heard.empty(); }));
    bob.relay.Connect();
    ASSERT_TRUE(RunUntil([&] { return ann.heard.size() == 2; }));
    EXPECT_THAT(ann.heard, ElementsAre("left 2", "joined 2"));
}

TEST_F(Relay, AnAbandonedAttemptHeardLateTakesNoSeat) {
    ann.Join(annsMatch);
    ASSERT_TRUE(RunUntil([&] { return ann.acknowledgements > 0; }));
    ann.heard.clear();

    // Bob's game gave up on its first attempt before saying hello; the hello of that attempt reaches the relay after
    // the hello of the attempt that followed.
    EnetHost abandoned;
    EnetHost fresh;
    const auto connect = [&](EnetHost& host) {
        const EnetHost::ConnectionId id = host.Connect(server.Address().host, server.Address().port);
        EXPECT_TRUE(RunUntil([&] {
            const auto event = host.Poll();
            return event && event->type == EnetHost::Event::Type::Connected;
        }));
        // Completes the handshake at the relay's end too.
        host.Flush();
        return id;
    };
    const EnetHost::ConnectionId first = connect(abandoned);
    const EnetHost::ConnectionId second = connect(fresh);
    std::vector<std::uint8_t> hello{ToByte(Frame::Hello)};
    const std::string token = bobsMatch["accessToken"];
    hello.insert(hello.end(), token.begin(), token.end());

    std::vector<std::vector<std::uint8_t>> freshHeard;
    const auto pollFresh = [&] {
        // What a game acts on here: its welcome and the taunt.
        while (const auto event = fresh.Poll())
            if (event->type == EnetHost::Event::Type::Received &&
                (event->frame[0] == ToByte(Frame::Welcome) || event->frame[1] == Taunt))
                freshHeard.push_back(event->frame);
    };
    fresh.Send(second, RelayDelivery::Reliable, hello);
    fresh.Flush();
    ASSERT_TRUE(RunUntil([&] {
        pollFresh();
        return !freshHeard.empty() && !ann.heard.empty();
    }));
    EXPECT_THAT(freshHeard.front(), ElementsAre(ToByte(Frame::Welcome), 1, 2));
    EXPECT_THAT(ann.heard, ElementsAre("joined 2"));

    abandoned.Send(first, RelayDelivery::Reliable, hello);
    abandoned.Flush();
    bool refused = false;
    ASSERT_TRUE(RunUntil([&] {
        while (const auto event = abandoned.Poll())
            refused |= event->type == EnetHost::Event::Type::Disconnected;
        pollFresh();
        return refused;
    }));

    // The seat stays with the newer connection, however long the old one lies silent.
    ann.relay.Send(Taunt, RelayDelivery::Reliable, std::vector<std::uint8_t>(3));
    int rounds = 0;
    const auto keepFreshAlive = [&] {
        if (++rounds % 50 == 0)
            fresh.Send(second, RelayDelivery::Unreliable,
                       std::array<std::uint8_t, 3>{ToByte(Frame::Packet), KeepAlive, 0});
        pollFresh();
        return false;
    };
    EXPECT_FALSE(RunUntil(keepFreshAlive, 7s));
    EXPECT_THAT(ann.heard, ElementsAre("joined 2"));
    ASSERT_EQ(freshHeard.size(), 2u);
    EXPECT_THAT(freshHeard.back(), ElementsAre(ToByte(Frame::Packet), Taunt, 1, 0, 0, 0));
}

TEST_F(Relay, KeepsTheSeatOfAPlayerWhoFallsSilentUntilTheyAreBack) {
    SeatBoth();
    // Well past the silence that drops a connection: a game on a bad network may be trying to reconnect all along,
    // and an opponent told that it has gone would play on without it.
    EXPECT_FALSE(Eventually(
        [&] {
            ann.Update();
            return !ann.heard.empty();
        },
        8s));
    bob.relay.Disconnect();
    bob.relay.Connect();
    ASSERT_TRUE(RunUntil([&] { return bob.relay.ActivePeers().size() == 2; }));
    EXPECT_TRUE(ann.heard.empty());
}

TEST_F(Relay, AClientNoticesThatTheRelayHasGoneAndItsTokenOutlivesIt) {
    bob.Join(bobsMatch);
    ASSERT_TRUE(RunUntil([&] { return !bob.heard.empty(); }));
    server.Kill();
    ann.Join(annsMatch);
    ASSERT_TRUE(RunUntil([&] { return ann.relay.State() == RelayState::Disconnected; }));
    ASSERT_TRUE(RunUntil([&] { return bob.relay.State() == RelayState::Disconnected; }));
    server.Restart();
    ann.relay.Connect();
    ASSERT_TRUE(RunUntil([&] { return ann.acknowledgements > 0; }));
    EXPECT_THAT(ann.heard, ElementsAre("ready false with 0", "ready true with 1"));
}

TEST_F(Relay, ImpostorsAndNoiseDisturbNoMatch) {
    SeatBoth();
    Json forged = bobsMatch;
    forged["accessToken"] = "guess";
    third.Join(forged);

    std::mt19937 random(1);
    const auto noise = [&](size_t longest) {
        std::vector<std::uint8_t> bytes(random() % longest);
        std::ranges::generate(bytes, [&] { return random() % 2 ? random() % 6 : random(); });
        return bytes;
    };
    const int udp = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in address{AF_INET, htons(server.Address().port), {htonl(INADDR_LOOPBACK)}};
    EnetHost stranger;
    const EnetHost::ConnectionId connection = stranger.Connect(server.Address().host, server.Address().port);
    int rounds = 0;
    ASSERT_TRUE(RunUntil([&] {
        const std::vector<std::uint8_t> datagram = noise(5000);
        sendto(udp, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        stranger.Poll();
        stranger.Send(connection, RelayDelivery::Reliable, std::array<std::uint8_t, 3>{5, Taunt, 0xff});
        stranger.Send(connection, RelayDelivery::Reliable, noise(40));
        return ++rounds > 300 && !third.heard.empty();
    }));
    close(udp);

    // Bob poses as the server, and sends what no game does. Only his last packet is honest.
    for (const int opCode : {Acknowledgement, 41, 47, Taunt})
        bob.relay.Send(opCode, RelayDelivery::Reliable, {}, std::array{0, 1, 2});
    ASSERT_TRUE(RunUntil([&] { return !ann.heard.empty(); }));
    EXPECT_THAT(ann.heard, ElementsAre("45 from 2, 0 bytes"));
    EXPECT_THAT(bob.heard, ElementsAre());
    EXPECT_THAT(third.heard, ElementsAre("ready false with 0"));
}

/// A match between two new players, on a server that keeps a seat for a few seconds. Each game that plays makes a
/// new turn five times a second, as a game does while nothing holds it up.
class EmptySeat : public testing::Test {
protected:
    static constexpr auto Grace = 3s;
    static constexpr int T = Simulation::TurnBuffer;

    struct Side {
        explicit Side(const TestServer& server) : client(server) { client.LogIn(); }

        int Index() const { return match["participants"][0]["id"] == client.Id() ? 0 : 1; }

        /// Takes in what the other side's game sent: its turns, and how many of ours it holds.
        void Hear() {
            for (const Bytes& bytes : std::exchange(game.peerUpdates, {})) {
                RawBinarySerialiser reader(bytes);
                PeerUpdate update;
                if (!update.Read(reader) || update.m_FromPlayerIndex != 1 - Index())
                    continue;
                for (const SimulationTurn& turn : update.m_TurnStreams[1 - Index()].m_Turns)
                    othersTurns.insert(turn.m_TurnNumber);
                while (othersTurns.contains(held + 1))
                    ++held;
                acknowledged = update.m_AcknowledgedTurns[Index()];
            }
        }

        void Play() {
            Hear();
            // A game begins its battle once it has taken its seat.
            const auto now = std::chrono::steady_clock::now();
            if (now < nextTurn || away || game.relay.State() != RelayState::ReliableAndFast)
                return;
            nextTurn = now + 200ms;
            // In lock-step each turn waits on the other side's turn TurnBuffer before it.
            const int made = T + turn;
            if (!lockStep || made - T <= held)
                ++turn;
            const int highest = T + turn - 1;
            // Nothing is acknowledged by a game that is not in lock-step, so each update holds every turn so far; one
            // in lock-step sends what the other has not acknowledged, and one that never resends sends a turn once.
            const int first = !resends ? made : lockStep ? std::max<int>(T, acknowledged + 1) : T;
            TurnStream turns;
            for (int number = first; number <= highest; ++number)
                turns.Add({number});
            const int index = Index();
            PeerUpdate update{.m_FromPlayerIndex = static_cast<std::uint8_t>(index),
                              .m_MatchIdCheck = Simulation::CalcMatchIdCheck(match["matchId"].get<std::string>())};
            update.m_TurnStreams[index] = turns;
            update.m_AcknowledgedTurns[index] = static_cast<std::uint16_t>(highest);
            update.m_AcknowledgedTurns[1 - index] = claims.value_or(static_cast<std::uint16_t>(held));
            RawBinarySerialiser payload;
            update.Write(payload);
            const bool toNobody = aimsAtNobodyFrom && turn >= *aimsAtNobodyFrom;
            game.Send(PeerUpdateCode, RelayDelivery::Unreliable, {payload.GetData().begin(), payload.GetData().end()},
                      toNobody ? std::optional(std::span<const int>()) : std::nullopt);
        }
        bool Told() {
            client.connection.Update();
            return std::ranges::count(client.messages, Protocol::OpponentQuitMessage, &BackendMessage::ClassTag) > 0;
        }

        TestClient client;
        Json match;
        Device game;
        int turn = 0;
        std::chrono::steady_clock::time_point nextTurn;

        /// How the game plays.
        bool lockStep = false;
        bool resends = true;
        /// Says that it holds this many of the other side's turns, whatever it holds.
        std::optional<std::uint16_t> claims;
        /// From this many turns on, its updates name no one to pass them to.
        std::optional<int> aimsAtNobodyFrom;
        /// Its game sends nothing, as one minimised does.
        bool away = false;

        /// What it holds of the other side's turns, and what the other says that it holds of ours.
        std::set<int> othersTurns;
        int held = T - 1;
        int acknowledged = T - 1;
    };

    /// Ann's game always plays; Bob's takes its seat, and plays, only if asked.
    bool PlayUntil(Side& ann, Side& bob, bool bobJoins, bool bobPlays, std::chrono::milliseconds limit,
                   const std::function<bool()>& condition) {
        ann.game.Join(ann.match);
        if (bobJoins)
            bob.game.Join(bob.match);
        return Eventually(
            [&] {
                for (Side* side : {&ann, &bob}) {
                    side->game.Update();
                    if (side == &ann || bobPlays)
                        side->Play();
                }
                return condition();
            },
            limit);
    }

    void Meet(Side& ann, Side& bob) {
        for (Side* side : {&ann, &bob})
            side->client.Send(side->client.SearchRequest("arena"));
        ann.match = ann.client.TakeMessage(Protocol::MatchFoundMessage);
        bob.match = bob.client.TakeMessage(Protocol::MatchFoundMessage);
    }

    TestServer server{{"--computer-wait", "60", "--seat-grace", std::to_string(Grace.count())}};
};

// An opponent who never takes the seat, or takes it and sends no turn, loses the match as a quitter does once the
// seat's grace is over, and the one who came is told so that their game ends it as won. Two games that both play are
// left to it, however long.
TEST_F(EmptySeat, AnOpponentWhoNeverComesOrSendsNothingLosesAsAQuitterDoes) {
    const struct {
        const char* name;
        bool bobJoins, bobPlays;
    } cases[] = {{"never comes", false, false}, {"sends nothing", true, false}, {"both play", true, true}};
    for (const auto& [name, bobJoins, bobPlays] : cases) {
        SCOPED_TRACE(name);
        Side ann(server);
        Side bob(server);
        Meet(ann, bob);
        if (bobPlays) {
            EXPECT_FALSE(PlayUntil(ann, bob, bobJoins, bobPlays, 2 * Grace, [&] { return ann.Told() || bob.Told(); }));
            EXPECT_THAT(server.Admin({"matches"}), HasSubstr(bob.client.Id() + " unreported"));
            continue;
        }
        ASSERT_TRUE(PlayUntil(ann, bob, bobJoins, bobPlays, 30s, [&] { return ann.Told(); }));
        const std::string list = server.Admin({"matches"});
        EXPECT_THAT(list, HasSubstr(ann.client.Id() + " unreported"));
        EXPECT_THAT(list, HasSubstr(bob.client.Id() + " abandoned"));
    }
}

// Ann's game plays in lock-step and sends what Bob's has not acknowledged, as a game does. Whatever Bob's sends, only
// what Ann's plays decides whether she is there: one that says it holds turns that it was never sent loses at once,
// and one that stops sending its turns to her, or never sends again those that she missed while away, loses once the
// seat's grace is over. Two honest games are left to it.
TEST_F(EmptySeat, OnlyWhatASidePlaysDecidesWhetherItIsThere) {
    const struct {
        const char* name;
        std::function<void(Side& bob)> cheat;
        bool annAway;
        bool bobLoses;
    } cases[] = {
        {"bob says that he holds all of ann's turns", [](Side& bob) { bob.claims = 65535; }, false, true},
        {"bob's updates reach nobody", [](Side& bob) { bob.aimsAtNobodyFrom = 10; }, false, true},
        {"ann's game is away a while, and bob never sends again what she missed",
         [](Side& bob) { bob.resends = false; }, true, true},
        {"both play honestly", [](Side& bob) { bob.lockStep = true; }, false, false},
    };
    for (const auto& [name, cheat, annAway, bobLoses] : cases) {
        SCOPED_TRACE(name);
        Side ann(server);
        Side bob(server);
        Meet(ann, bob);
        ann.lockStep = true;
        cheat(bob);
        const auto start = std::chrono::steady_clock::now();
        const auto awayFor = [&](Side& side) {
            const auto since = std::chrono::steady_clock::now() - start;
            const bool away = annAway && since > 2s && since < 3500ms;
            if (std::exchange(side.away, away) != away) {
                if (away)
                    side.game.relay.Disconnect();
                else
                    side.game.relay.Connect();
            }
        };
        const bool told = PlayUntil(ann, bob, true, true, 4 * Grace, [&] {
            awayFor(ann);
            return ann.Told() || bob.Told();
        });
        if (!bobLoses) {
            EXPECT_FALSE(told);
            EXPECT_THAT(server.Admin({"matches"}), HasSubstr(ann.client.Id() + " unreported"));
            continue;
        }
        ASSERT_TRUE(told);
        EXPECT_TRUE(ann.Told());
        const std::string list = server.Admin({"matches"});
        EXPECT_THAT(list, HasSubstr(ann.client.Id() + " unreported"));
        EXPECT_THAT(list, HasSubstr(bob.client.Id() + " abandoned"));
    }
}

} // namespace
} // namespace Stonefray
