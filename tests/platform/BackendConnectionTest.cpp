/*
 * Runs the client's connection against a test server that can be killed and restarted, with real
 * time passing. The tests follow a request from sending to its answer, its timeout or, if durable,
 * its delivery by a later launch. What must outlive a client, the device id and the durable queue,
 * lies in its folder, so two clients given the same folder act as one device. Several tests judge
 * deliveries by the gems left: an account starts with 50 and a coins_small costs 20.
 */
#include "support/TestServer.h"

#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "platform/backend/WebSocket.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace Stonefray {
namespace {

using namespace std::chrono_literals;

TEST(BackendConnection, AnswersInALaterUpdateAndIsActiveOnlyMeanwhile) {
    TestServer server;
    TestClient client(server);
    client.LogIn();
    EXPECT_FALSE(NetworkActivity::Any());

    int answers = 0;
    client.connection.Send(BackendRequest::LogEvent("GetOffers"),
                           {&client, [&](const BackendResponse&) { ++answers; }});
    EXPECT_TRUE(NetworkActivity::Any());
    std::this_thread::sleep_for(50ms);
    // The sleep gives the reply time to arrive, yet this first update must not call back. The
    // answer belongs to a later update, and the connection counts as active until then.
    client.connection.Update();
    EXPECT_EQ(answers, 0);
    client.WaitUntil([&] { return answers == 1; });
    EXPECT_FALSE(NetworkActivity::Any());
}

/// Holds the game paused for real time, as a player who minimises it does: nothing is updated meanwhile.
void HoldPaused(Engine& engine, std::chrono::milliseconds away) {
    engine.SetPaused(true);
    std::this_thread::sleep_for(away);
    engine.SetPaused(false);
}

TEST(BackendConnection, WhatTheGameReportsAsItPausesIsAnsweredWhenItComesBack) {
    const ScratchFolder data;
    Engine engine({.dataFolder = data.Path()});
    TestServer server;
    TestClient client(server);
    client.LogIn();

    std::optional<BackendResponse> answer;
    // The limit of 300 ms is shorter than the pause of one second. If paused time counted, the
    // request would time out instead of being answered.
    client.connection.Send(BackendRequest::LogEvent("GetOffers").SetMaxResponseTimeInMillis(300),
                           {&client, [&](const BackendResponse& response) { answer = response; }});
    HoldPaused(engine, 1s);
    client.WaitUntil([&] { return answer.has_value(); });
    EXPECT_FALSE(answer->HasErrors()) << Protocol::Encode(answer->Errors());
}

TEST(BackendConnection, AResponseLimitWaitsOutAPauseAndThenRunsOn) {
    const ScratchFolder data;
    Engine engine({.dataFolder = data.Path()});
    TestServer server;
    TestClient client(server);
    client.LogIn();
    server.Kill();
    // Waiting until the loss is noticed means the request below is sent with no server to answer
    // it, so that only its limit can end it.
    client.WaitUntil([&] { return !client.connection.IsAvailable(); });

    std::optional<BackendResponse> answer;
    const auto sent = std::chrono::steady_clock::now();
    client.connection.Send(BackendRequest::LogEvent("GetOffers").SetMaxResponseTimeInMillis(500),
                           {&client, [&](const BackendResponse& response) { answer = response; }});
    HoldPaused(engine, 1s);
    // A single update right after the pause: a full second has gone by on the clock, twice the
    // limit, but none of it may count.
    client.connection.Update();
    EXPECT_FALSE(answer.has_value()) << "the limit ran while the game was paused";
    client.WaitUntil([&] { return answer.has_value(); });
    EXPECT_TRUE(answer->IsTimeout());
    // One second of pause plus the 500 ms limit makes at least 1500 ms from sending to timeout.
    EXPECT_GE(std::chrono::steady_clock::now() - sent, 1500ms);
}

TEST(BackendConnection, ADeviceKeepsItsAccountAndASecondSignInEndsTheFirst) {
    TestServer server;
    const ScratchFolder device;
    TestClient first(server, device.Path());
    EXPECT_EQ(first.Authenticate().BaseData()["newPlayer"], true);
    // A restart of the game signs in again on the same connection.
    first.Authenticate();
    // Signing in again on the same connection must not end its own session; only a sign-in from
    // another connection does, as below.
    EXPECT_TRUE(first.messages.empty());

    TestClient second(server, device.Path());
    EXPECT_EQ(second.Authenticate().BaseData()["newPlayer"], false);
    EXPECT_EQ(second.Id(), first.Id());
    first.TakeMessage(Protocol::SessionTerminatedMessage);
    EXPECT_FALSE(first.connection.IsAuthenticated());
    // The first client still gets an answer, but an authentication error rather than offers.
    EXPECT_TRUE(first.SendEvent("GetOffers").Errors().contains("authentication"));
    EXPECT_FALSE(second.SendEvent("GetOffers").HasErrors());
}

TEST(BackendConnection, ADamagedDeviceIdIsNeverOverwrittenButCanBeSetAside) {
    const std::string id(64, 'a');
    // Among the ways to damage the file are an id one character short, one of the right length
    // made of bytes that are no hex digits, and one with text after it. The link to /dev/zero
    // never ends, so a check that read the whole file would not return.
    const std::function<void(const std::filesystem::path&)> damages[] = {
        [&](const auto& file) { Files::Write(file, id.substr(0, 63)); },
        [&](const auto& file) { Files::Write(file, std::string(64, '\xff')); },
        [&](const auto& file) { Files::Write(file, id + " and more"); },
        [&](const auto& file) { Files::Write(file, ""); },
        [&](const auto& file) { std::filesystem::create_directory(file); },
        [&](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
    };
    for (const auto& damage : damages) {
        const ScratchFolder device;
        BackendConnection connection;
        connection.Settings.Folder = device.Path();
        const std::filesystem::path file = device.Path() / "device.id";
        damage(file);
        const std::optional<std::string> before = Files::Read(file);

        EXPECT_TRUE(connection.IsDeviceIdDamaged());
        // Making a new id here would lose the account tied to the old one, so the request throws
        // and the file must stay as it was.
        EXPECT_THROW(connection.DeviceAuthenticationRequest("Mason"), std::runtime_error);
        EXPECT_EQ(Files::Read(file), before);

        connection.SetAsideDeviceId();
        EXPECT_FALSE(connection.IsDeviceIdDamaged());
        const std::string made = connection.DeviceAuthenticationRequest("Mason").Body()["deviceId"].get<std::string>();
        EXPECT_EQ(Files::Read(file), made);
        // The old content moves to "device.id.damaged". The path is copied before the suffix is
        // added, as += would change file itself.
        EXPECT_EQ(Files::Read(std::filesystem::path(file) += ".damaged"), before);
    }
}

TEST(BackendConnection, AStoredDeviceIdIsKeptAndAMissingOneMade) {
    const std::string id = "0123456789abcdefABCDEF0123456789abcdef0123456789abcdef0123456789";
    // The stored id mixes upper and lower case and must be sent unchanged; a line break after it
    // is accepted but not sent.
    for (const std::string& stored : {id, id + "\n", std::string()}) {
        const ScratchFolder device;
        BackendConnection connection;
        connection.Settings.Folder = device.Path();
        // An empty entry writes no file, so that the connection has to make an id and store the
        // one it sends.
        if (!stored.empty())
            Files::Write(device.Path() / "device.id", stored);
        EXPECT_FALSE(connection.IsDeviceIdDamaged());
        const std::string sent = connection.DeviceAuthenticationRequest("Mason").Body()["deviceId"].get<std::string>();
        EXPECT_EQ(sent, stored.empty() ? Files::Read(device.Path() / "device.id") : id);
    }
}

TEST(BackendConnection, TimesOutWithoutAServerAndResumesTheSessionWhenItIsBack) {
    TestServer server({"--computer-wait", "60"});
    TestClient client(server);
    client.LogIn();
    client.Send(client.SearchRequest("arena"));
    EXPECT_TRUE(NetworkActivity::Any());

    server.Kill();
    // With the server gone the search cannot succeed, so it must end in this message rather than
    // leave the player waiting.
    client.TakeMessage(Protocol::MatchNotFoundMessage);
    EXPECT_FALSE(client.connection.IsAvailable());
    EXPECT_TRUE(client.Send(BackendRequest::LogEvent("GetOffers").SetMaxResponseTimeInMillis(50)).IsTimeout());

    // The gift is made while the server is down, so the client can learn of it only after the
    // restart.
    server.Admin({"grant", "all", "gems", "5"});
    server.Restart();
    // No new login is made here: the connection has to take up its session again by itself for
    // this to succeed.
    EXPECT_FALSE(client.SendEvent("GetOffers").HasErrors());
    // 50 gems at the start and 5 granted make 55.
    EXPECT_EQ(client.TakeMessage(".ScriptMessage_PushUpdate")["data"]["bankUpdate"]["gems"], 55);
    EXPECT_TRUE(client.messages.empty());
}

TEST(BackendConnection, ADurableRequestOutlivesTheGameAndIsDeliveredOnce) {
    TestServer server;
    const ScratchFolder device;
    {
        // The client is destroyed at the end of this block with the server already dead, so the
        // purchase lives on only in the device folder.
        TestClient client(server, device.Path());
        client.LogIn();
        server.Kill();
        client.connection.Send(BackendRequest("BuyVirtualGoodsRequest")
                                   .Set("shortCode", "coins_small")
                                   .Set("currencyShortCode", "gems")
                                   .Set("quantity", 1)
                                   .SetDurable(true));
    }
    server.Restart();
    // As if the first answer had been lost, the queue is there again for the second launch.
    const ScratchFolder copy;
    // The copy has to be taken before the first launch, which empties the queue.
    std::filesystem::copy(device.Path(), copy.Path(), std::filesystem::copy_options::recursive);
    // Both launches hand in the same purchase. Done once it leaves 50 - 20 = 30 gems; done twice
    // it would leave 10.
    for (const ScratchFolder* launch : {&device, &copy})
        EXPECT_EQ(TestClient(server, launch->Path()).LogIn()["bankUpdate"]["gems"], 30);
    // A delivered queue leaves its file behind with nothing in it.
    for (const auto& file : std::filesystem::directory_iterator(device.Path() / "durable"))
        EXPECT_EQ(file.file_size(), 0);
}

TEST(BackendConnection, ADurableRequestIsGivenUpOnceTheServerWouldHaveForgottenIt) {
    TestServer server;
    const ScratchFolder device;
    std::filesystem::path queue;
    {
        TestClient client(server, device.Path());
        client.LogIn();
        server.Kill();
        // Different quantities let the gems left show which of the two purchases was carried out.
        for (const int quantity : {1, 2})
            client.connection.Send(BackendRequest("BuyVirtualGoodsRequest")
                                       .Set("shortCode", "coins_small")
                                       .Set("currencyShortCode", "gems")
                                       .Set("quantity", quantity)
                                       .SetDurable(true));
        queue = std::filesystem::directory_iterator(device.Path() / "durable")->path();
    }
    // The first was queued before the server's memory of what it has done begins.
    std::vector<std::string> lines = Text::SplitLines(Files::Read(queue).value());
    // The queue holds one request per line, oldest first.
    ASSERT_EQ(lines.size(), 2);
    Json first = Json::parse(lines[0]);
    // The time is in seconds; moving it back by the whole lifetime makes only this request too
    // old.
    first["queued"] = first["queued"].get<std::int64_t>() - Protocol::DurableRequestLifetimeSeconds;
    Files::Write(queue, first.dump() + '\n' + lines[1] + '\n');

    server.Restart();
    // The second purchase alone costs 40 and leaves 10. Had the first gone through, 30 would
    // remain, too little to pay for the second.
    EXPECT_EQ(TestClient(server, device.Path()).LogIn()["bankUpdate"]["gems"], 10);
}

TEST(BackendConnection, DamagedLinesOfTheDurableQueueAreDroppedAndTheRestIsDelivered) {
    TestServer server;
    const ScratchFolder device;
    std::filesystem::path queue;
    {
        TestClient client(server, device.Path());
        client.LogIn();
        server.Kill();
        client.connection.Send(BackendRequest("BuyVirtualGoodsRequest")
                                   .Set("shortCode", "coins_small")
                                   .Set("currencyShortCode", "gems")
                                   .Set("quantity", 1)
                                   .SetDurable(true));
        queue = std::filesystem::directory_iterator(device.Path() / "durable")->path();
    }
    // Each line is valid JSON of the wrong shape: three are no objects, one has a number as its
    // request and one a number as its requestId.
    const std::string damage =
        "5\n[1]\n\"text\"\n{\"request\":5,\"queued\":1}\n{\"request\":{\"requestId\":7},\"queued\":1}\n";
    // Damage on both sides of the good line shows that reading goes on after a bad line and that
    // later ones do not undo the good one.
    Files::Write(queue, damage + Files::Read(queue).value() + damage);

    server.Restart();
    EXPECT_EQ(TestClient(server, device.Path()).LogIn()["bankUpdate"]["gems"], 30);
}

TEST(BackendConnection, AServerWithASecretAdmitsOnlyThoseWhoKnowIt) {
    setenv(Protocol::ApiSecretVariable, "sesame", true);
    TestServer server;
    // The variable is needed only while the server starts. Left set, it would also reach the
    // servers of later tests.
    unsetenv(Protocol::ApiSecretVariable);

    TestClient client(server);
    // Without the secret the request gets no reply at all, not even an error, so the client sees a
    // timeout.
    EXPECT_TRUE(
        client.Send(client.connection.DeviceAuthenticationRequest("Eve").SetMaxResponseTimeInMillis(500)).IsTimeout());
    client.connection.Settings.ApiSecret = "sesame";
    EXPECT_FALSE(client.Authenticate().HasErrors());
}

TEST(BackendConnection, AnAddressThatAsksForTlsNeverSettlesForLess) {
    TestServer server;
    // The last field asks for TLS, which this server does not speak. The socket must close instead
    // of going on in plain text.
    WebSocket socket({server.Address().host, server.Address().port, true});
    EXPECT_TRUE(Eventually([&] { return socket.IsClosed(); }));
}

TEST(ServerAddress, ReadsWhatAPlayerWouldType) {
    // A bare host keeps the default port, while wss brings port 443 and TLS. One closing slash is
    // accepted but a path is not, and 70000 is above the highest port, 65535.
    const std::pair<const char*, std::optional<ServerAddress>> cases[] = {
        {"castle.example", ServerAddress{"castle.example"}},
        {"ws://10.0.0.2:9000/", ServerAddress{"10.0.0.2", 9000}},
        {"wss://castle.example", ServerAddress{"castle.example", 443, true}},
        {"ftp://castle.example", std::nullopt},
        {"castle.example:70000", std::nullopt},
        {"castle.example/gate", std::nullopt},
        {"", std::nullopt}};
    for (const auto& [text, address] : cases)
        EXPECT_EQ(ServerAddress::Parse(text), address) << text;
}

} // namespace
} // namespace Stonefray
