#pragma once

// What the server benchmarks share: a player in a match who keeps a seat at the relay and notes its pace, and the
// figures that they give.

#include "data/GameVersion.h"
#include "data/constants/Cards.h"
#include "data/constants/Profile.h"
#include "engine/core/Files.h"
#include "platform/backend/BackendConnection.h"
#include "platform/relay/EnetHost.h"
#include "platform/relay/RelayProtocol.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

#include <poll.h>

namespace Stonefray::Bench {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

inline double Percentile(std::vector<double> values, int percent) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

/// A match against the computer whose game sends the relay a packet twenty times a second, on the dot, and notes
/// when each acknowledgement comes back. It keeps its seat on a thread of its own, so that what the benchmark does
/// meanwhile (reading thousands of answers, say) delays nothing of what it measures: what it notes is the relay's
/// pace alone.
class RelaySeat : public Object {
public:
    static constexpr Clock::duration SendEvery = 50ms;

    explicit RelaySeat(const ServerAddress& server) {
        connection.Settings.Address = server;
        connection.Settings.Folder = m_Device.Path();
        connection.OnMessage(Protocol::MatchFoundMessage).Add(this, [this](const BackendMessage& message) {
            m_Match = message.BaseData();
        });
        connection.Start();
        Await(connection.DeviceAuthenticationRequest(Constants::DefaultDisplayName));
        const Json config =
            Await(BackendRequest::LogEvent("GetMatchmakingConfig")
                      .Set("GameMode", "arena")
                      .Set("VersionHash", std::to_string(GameVersion::HashOfThisBuild())))["matchmakingConfig"];
        Json deck;
        for (const int cardId : Constants::DefaultDeck)
            deck[std::to_string(cardId)] = 1;
        Await(BackendRequest("MatchmakingRequest")
                  .Set("matchShortCode", "RematchAI")
                  .Set("matchGroup", config["match_group"])
                  .Set("participantData", {{"deck", deck}})
                  .Set("matchData", {{"game_mode", "arena"}, {"matchmakingConfig", config}}));
        while (m_Match.is_null())
            connection.Update();

        m_Peer = m_Relay.Connect(m_Match["host"], m_Match["port"].get<std::uint16_t>());
        for (bool connected = false; !connected;)
            while (const auto event = m_Relay.Poll())
                connected |= event->type == EnetHost::Event::Type::Connected;
        std::vector<std::uint8_t> hello{RelayProtocol::ToByte(RelayProtocol::Frame::Hello)};
        const std::string token = m_Match["accessToken"];
        hello.insert(hello.end(), token.begin(), token.end());
        m_Relay.Send(m_Peer, RelayDelivery::Reliable, hello);
        // Seated once a packet is acknowledged. Those sent before were not taken, so the figures start afresh once
        // the last of them has had time to come back.
        for (m_NextSend = Clock::now(); m_RoundTrips.empty();)
            Step();
        for (const Clock::time_point quiet = Clock::now() + 200ms; Clock::now() < quiet;)
            Step(false);
        m_Sent.clear();
        m_Gaps.clear();
        m_RoundTrips.clear();
        m_LastAcknowledgement.reset();
        m_NextSend = Clock::now();
        m_Keeper = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested())
                Step();
        });
    }

    /// Keeps the player's connection to the backend alive; the seat looks after itself.
    void Update() { connection.Update(); }

    /// Stops keeping the seat; the figures are complete after this.
    void Stop() {
        m_Keeper.request_stop();
        if (m_Keeper.joinable())
            m_Keeper.join();
    }

    /// Between one acknowledgement and the next, in milliseconds.
    const std::vector<double>& Gaps() {
        Stop();
        return m_Gaps;
    }
    /// From a packet's sending to its acknowledgement, in milliseconds.
    const std::vector<double>& RoundTrips() {
        Stop();
        return m_RoundTrips;
    }

    BackendConnection connection;

private:
    static constexpr std::uint8_t KeepAlive = 44;
    static constexpr std::uint8_t Acknowledgement = 43;

    Json Await(const BackendRequest& request) {
        std::optional<Json> data;
        connection.Send(request, {this, [&](const BackendResponse& response) { data = response.ScriptData(); }});
        while (!data)
            connection.Update();
        return *data;
    }

    /// Sends when a packet is due, and otherwise waits for the relay's word until then.
    void Step(bool sending = true) {
        if (sending && Clock::now() >= m_NextSend) {
            // On a schedule of its own, so that a late packet does not put the later ones off.
            m_NextSend += SendEvery;
            m_Sent.push_back(Clock::now());
            m_Relay.Send(
                m_Peer, RelayDelivery::Unreliable,
                std::array<std::uint8_t, 3>{RelayProtocol::ToByte(RelayProtocol::Frame::Packet), KeepAlive, 0});
            m_Relay.Flush();
        }
        const auto untilNext = std::chrono::ceil<std::chrono::milliseconds>(m_NextSend - Clock::now()).count();
        pollfd socket{.fd = m_Relay.Socket(), .events = POLLIN};
        poll(&socket, 1, static_cast<int>(sending ? std::clamp<std::int64_t>(untilNext, 0, 10) : 10));
        while (const auto event = m_Relay.Poll())
            if (event->type == EnetHost::Event::Type::Received && event->frame.size() >= 2 &&
                event->frame[1] == Acknowledgement)
                Note(Clock::now());
    }

    /// The relay answers each packet once, in the order that they were sent.
    void Note(Clock::time_point now) {
        if (m_LastAcknowledgement)
            m_Gaps.push_back(Milliseconds(now - *m_LastAcknowledgement));
        m_LastAcknowledgement = now;
        if (!m_Sent.empty()) {
            m_RoundTrips.push_back(Milliseconds(now - m_Sent.front()));
            m_Sent.pop_front();
        }
    }

    ScratchFolder m_Device;
    Json m_Match;
    EnetHost m_Relay;
    EnetHost::ConnectionId m_Peer = 0;
    Clock::time_point m_NextSend;
    std::deque<Clock::time_point> m_Sent;
    std::optional<Clock::time_point> m_LastAcknowledgement;
    std::vector<double> m_Gaps;
    std::vector<double> m_RoundTrips;
    /// Declared last, so that it stops before what it uses goes.
    std::jthread m_Keeper;
};

} // namespace Stonefray::Bench
