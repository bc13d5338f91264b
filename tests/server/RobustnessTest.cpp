#include "support/TestServer.h"

#include "platform/backend/WebSocket.h"
#include "server/GameServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <system_error>
#include <thread>

namespace Stonefray {
namespace {

TEST(ServerRobustness, MalformedMessagesEndOnlyTheirOwnConnection) {
    TestServer server;
    TestClient player(server);
    const Json profile = player.LogIn();

    const std::string request = R"({"@class": ".LogEventRequest", "requestId": "1", "x": )";
    std::string wide;
    for (int key = 0; key < 30'000; ++key)
        wide += fmt::format(R"("{}": 0, )", key);
    const std::string cases[] = {"",
                                 "not json",
                                 "[]",
                                 "\xff\xfe",
                                 R"({"@class": 5, "requestId": "1"})",
                                 R"({"@class": ".LogEventRequest"})",
                                 request + std::string(100'000, '[') + std::string(100'000, ']') + "}",
                                 request + "{" + wide + R"("": 0}})",
                                 request + '"' + std::string(Protocol::MaxMessageBytes, 'a') + "\"}"};
    for (const std::string& text : cases) {
        WebSocket socket(server.Address());
        socket.Send(text);
        EXPECT_TRUE(Eventually([&] { return !socket.Receive() && socket.IsClosed(); })) << text.substr(0, 80);
    }
    EXPECT_EQ(player.LogIn(), profile);
}

TEST(ServerRobustness, NothingIsDoneForAStranger) {
    TestServer server;
    WebSocket socket(server.Address());
    const auto answerTo = [&](Json request) {
        request["requestId"] = "1";
        socket.Send(request.dump());
        Json answer;
        EXPECT_TRUE(Eventually(
            [&] { return (answer = Protocol::Decode(socket.Receive().value_or(""))).contains("requestId"); }));
        return answer;
    };
    const Json signIn{{"@class", ".DeviceAuthenticationRequest"}, {"deviceId", std::string(64, 'a')}};
    EXPECT_TRUE(answerTo({{"@class", ".ConnectRequest"}, {"apiKey", "guess"}}).contains("error"));
    EXPECT_TRUE(answerTo(signIn).contains("error"));
    EXPECT_FALSE(answerTo({{"@class", ".ConnectRequest"}, {"apiKey", Protocol::DefaultApiKey}, {"authToken", "guess"}})
                     .contains("userId"));
    EXPECT_TRUE(answerTo({{"@class", ".DeviceAuthenticationRequest"}, {"deviceId", ""}}).contains("error"));
    EXPECT_TRUE(
        answerTo({{"@class", ".LogEventRequest"}, {"eventKey", "GetOffers"}})["error"].contains("authentication"));
    EXPECT_EQ(server.Admin({"players"}), "");
}

/// A TCP connection that says nothing, from a loopback address of our choosing.
class IdleSocket {
public:
    IdleSocket(const ServerAddress& server, const std::string& from = "127.0.0.1")
        : m_Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(server.port)};
        inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        if (bind(m_Descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            connect(m_Descriptor, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0)
            throw std::system_error(errno, std::generic_category(), "Cannot connect");
    }
    IdleSocket(const IdleSocket&) = delete;
    ~IdleSocket() { close(m_Descriptor); }

    /// Whether the server has closed it, waiting up to the limit to see.
    bool IsClosedWithin(std::chrono::milliseconds limit) const {
        pollfd watched{.fd = m_Descriptor, .events = POLLIN};
        char byte = 0;
        return poll(&watched, 1, static_cast<int>(limit.count())) == 1 && recv(m_Descriptor, &byte, 1, 0) <= 0;
    }

private:
    int m_Descriptor;
};

TEST(ServerRobustness, AConnectionThatDoesNotSignInIsClosedSoon) {
    using namespace std::chrono_literals;
    TestServer server({"--sign-in-within", "0.5"});
    TestClient player(server);
    player.LogIn();
    const IdleSocket silent(server.Address());
    // A WebSocket answers pings by itself, and this one has even shown the key.
    WebSocket admitted(server.Address());
    ASSERT_TRUE(Eventually([&] { return admitted.Receive().has_value(); }));
    admitted.Send(Json{{"@class", ".ConnectRequest"}, {"requestId", "1"}, {"apiKey", Protocol::DefaultApiKey}}.dump());

    EXPECT_TRUE(silent.IsClosedWithin(3s));
    EXPECT_TRUE(Eventually([&] { return !admitted.Receive() && admitted.IsClosed(); }, 3s));
    // The player's own connection has outlived them without a break.
    player.connection.Update();
    EXPECT_TRUE(player.connection.IsAvailable());
    EXPECT_FALSE(player.SendEvent("GetOffers").HasErrors());
}

TEST(ServerRobustness, OneAddressHoldsFewConnectionsOfAServerThatOthersCanReach) {
    using namespace std::chrono_literals;
    TestServer server({"--listen", "0.0.0.0:0"});
    std::deque<IdleSocket> flood;
    for (int i = 0; i < 40; ++i)
        flood.emplace_back(server.Address(), "127.0.0.3");
    const IdleSocket neighbour(server.Address(), "127.0.0.4");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(std::ranges::count_if(flood, [](const IdleSocket& idle) { return idle.IsClosedWithin(0ms); }), 8);
    EXPECT_FALSE(neighbour.IsClosedWithin(0ms));
}

TEST(ServerRobustness, WarnsWhenStrangersCouldUseItWithoutASecret) {
    struct Case {
        std::string listen;
        std::string secret;
        bool warns;
    };
    for (const auto& [listen, secret, warns] :
         {Case{"0.0.0.0", "", true}, Case{"0.0.0.0", "sesame", false}, Case{"127.0.0.1", "", false}}) {
        const ScratchFolder folder;
        const Server::GameServer server({.DataDir = folder.Path(),
                                         .DefaultBundle = LocalServer::Program().replace_filename("ConfigBundle.zip"),
                                         .Listen = {listen, 0},
                                         .ApiSecret = secret});
        EXPECT_EQ(server.Exposure().has_value(), warns) << listen << " " << secret;
    }
}

/// Sends a request with the id that it has, and waits for its answer.
Json Ask(WebSocket& socket, const Json& request) {
    socket.Send(request.dump());
    Json answer;
    EXPECT_TRUE(Eventually([&] {
        answer = Protocol::Decode(socket.Receive().value_or(""));
        return answer.contains("requestId") && answer["requestId"] == request["requestId"];
    }));
    return answer;
}

TEST(ServerRobustness, ARepeatedRequestTakesEffectOnceForAsLongAsAGameMaySendItAgain) {
    TestServer server;
    const auto signIn = [&](WebSocket& socket) {
        Ask(socket, {{"@class", ".ConnectRequest"}, {"requestId", "a"}, {"apiKey", Protocol::DefaultApiKey}});
        Ask(socket,
            {{"@class", ".DeviceAuthenticationRequest"}, {"requestId", "b"}, {"deviceId", std::string(64, 'd')}});
    };
    const Json purchase{{"@class", ".BuyVirtualGoodsRequest"},
                        {"requestId", "purchase"},
                        {"shortCode", "coins_small"},
                        {"currencyShortCode", "gems"},
                        {"quantity", 1}};
    const auto gemsAfter = [](Json answer) { return answer["scriptData"]["bankUpdate"]["gems"]; };

    WebSocket socket(server.Address());
    signIn(socket);
    EXPECT_EQ(gemsAfter(Ask(socket, purchase)), 30);
    for (int change = 0; change < 40; ++change)
        Ask(socket, {{"@class", ".LogEventRequest"},
                     {"requestId", fmt::format("change {}", change)},
                     {"eventKey", "SavePreferences"},
                     {"Preferences", {{"n", change}}}});
    EXPECT_TRUE(Ask(socket, purchase).contains("error"));

    // Long after any game would have given up sending it again.
    server.Admin({"clock", std::to_string((Protocol::DurableRequestLifetimeSeconds / 86'400 + 8) * 86'400)});
    server.Restart();
    WebSocket later(server.Address());
    signIn(later);
    EXPECT_EQ(gemsAfter(Ask(later, purchase)), 10);
}

// A line to a guild's chat changes no account, and still must not be posted twice when a game sends it again.
TEST(ServerRobustness, ALineSentAgainIsPostedOnce) {
    TestServer server;
    WebSocket socket(server.Address());
    Ask(socket, {{"@class", ".ConnectRequest"}, {"requestId", "a"}, {"apiKey", Protocol::DefaultApiKey}});
    const std::string playerId = Ask(
        socket,
        {{"@class", ".DeviceAuthenticationRequest"}, {"requestId", "b"}, {"deviceId", std::string(64, 'c')}})["userId"];
    server.Admin({"grant", playerId, "coins", "2500"});
    const Json founded = Ask(socket, {{"@class", ".LogEventRequest"},
                                      {"requestId", "c"},
                                      {"eventKey", "CreateGuild"},
                                      {"GuildName", "Echo Hall"},
                                      {"Description", ""},
                                      {"Location", 1},
                                      {"InvitePolicy", 0},
                                      {"Badge", {{"bg", 1}, {"em", 1}, {"bkCol", 1}, {"bgCol", 1}, {"emCol", 1}}}});
    ASSERT_FALSE(founded.contains("error")) << founded.dump();
    const Json line{{"@class", ".LogEventRequest"},
                    {"requestId", "line"},
                    {"eventKey", "SendGuildChat"},
                    {"MessageType", "text"},
                    {"MessagePayload", {{"text", "Once only"}}}};
    EXPECT_FALSE(Ask(socket, line).contains("error"));
    EXPECT_TRUE(Ask(socket, line).contains("error"));
    const Json messages = Ask(socket, {{"@class", ".LogEventRequest"},
                                       {"requestId", "d"},
                                       {"eventKey", "RequestNewerMessages"},
                                       {"LastKnownMessage", -1},
                                       {"MessageLimit", 100}})["scriptData"]["messages"];
    EXPECT_EQ(std::ranges::count_if(
                  messages, [](const Json& message) { return message["payload"].value("text", "") == "Once only"; }),
              1)
        << messages.dump();
}

TEST(ServerRobustness, ItsFilesHoldNoCredential) {
    TestServer server;
    TestClient player(server);
    const std::string secrets[] = {player.Authenticate().Text("authToken"),
                                   player.connection.DeviceAuthenticationRequest("").Body()["deviceId"],
                                   player.StartComputerMatch()["accessToken"]};
    std::string stored;
    for (const auto& file : std::filesystem::recursive_directory_iterator(server.Folder()))
        stored += Files::Read(file).value_or("");
    ASSERT_NE(stored.find(player.Id()), std::string::npos);
    for (const std::string& secret : secrets)
        EXPECT_EQ(stored.find(secret), std::string::npos);
}

TEST(ServerRobustness, BeingKilledLosesNothingAnsweredAndLeavesNothingHalfDone) {
    TestServer server;
    TestClient player(server);
    player.LogIn();
    server.Admin({"grant", "all", "gems", "999950"});
    const auto purchase = BackendRequest("BuyVirtualGoodsRequest")
                              .Set("shortCode", "coins_small")
                              .Set("currencyShortCode", "gems")
                              .Set("quantity", 1);

    std::mt19937 random(1);
    int stored = 0;
    for (int round = 0; round < 10; ++round) {
        constexpr int Burst = 200;
        int ended = 0;
        int answered = 0;
        for (int i = 0; i < Burst; ++i)
            player.connection.Send(purchase, {&player, [&](const BackendResponse& response) {
                                                  ++ended;
                                                  answered += !response.HasErrors();
                                              }});
        player.WaitUntil([&] { return answered > 0; });
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        server.Kill();
        player.WaitUntil([&] { return ended == Burst; });
        server.Restart();
        player.connection.Start();

        Json bank = player.LogIn()["bankUpdate"];
        const int paid = (1'000'000 - bank["gems"].get<int>()) / 20;
        EXPECT_EQ(bank["coins"], 100 + 400 * paid);
        EXPECT_GE(paid - std::exchange(stored, paid), answered);
    }
}

} // namespace
} // namespace Stonefray
