#include "support/TestServer.h"

#include "platform/backend/WebSocket.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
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
