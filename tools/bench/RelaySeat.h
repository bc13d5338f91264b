#pragma once

// What the server benchmarks share: a player in a match who keeps a seat at the relay and notes its pace, and the
// figures that they give.

#include "data/Constants.h"
#include "engine/core/Files.h"
#include "platform/backend/BackendConnection.h"
#include "platform/relay/EnetHost.h"
#include "platform/relay/RelayProtocol.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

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

/// A match against the computer, and the relay's acknowledgements of its seat, which come twenty times a second.
class RelaySeat : public Object {
public:
    explicit RelaySeat(const ServerAddress& server) {
        connection.Settings.Address = server;
        connection.Settings.Folder = m_Device.Path();
        connection.OnMessage(Protocol::MatchFoundMessage).Add(this, [this](const BackendMessage& message) {
            m_Match = message.BaseData();
        });
        connection.Start();
        Await(connection.DeviceAuthenticationRequest(Constants::DefaultDisplayName));
        const Json config = Await(BackendRequest::LogEvent("GetMatchmakingConfig")
                                      .Set("GameMode", "arena")
                                      .Set("VersionHash", "7"))["matchmakingConfig"];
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
        while (!m_LastAcknowledgement)
            Update();
        gaps.clear();
    }

    /// Keeps the seat, and notes the gaps between acknowledgements.
    void Update() {
        connection.Update();
        if (Clock::now() - m_LastKeepAlive > 100ms) {
            m_LastKeepAlive = Clock::now();
            constexpr std::uint8_t KeepAlive = 44;
            m_Relay.Send(
                m_Peer, RelayDelivery::Unreliable,
                std::array<std::uint8_t, 3>{RelayProtocol::ToByte(RelayProtocol::Frame::Packet), KeepAlive, 0});
        }
        while (const auto event = m_Relay.Poll()) {
            constexpr std::uint8_t Acknowledgement = 43;
            if (event->type == EnetHost::Event::Type::Received && event->frame.size() >= 2 &&
                event->frame[1] == Acknowledgement) {
                const Clock::time_point now = Clock::now();
                if (m_LastAcknowledgement)
                    gaps.push_back(Milliseconds(now - *m_LastAcknowledgement));
                m_LastAcknowledgement = now;
            }
        }
        m_Relay.Flush();
    }

    BackendConnection connection;
    std::vector<double> gaps;

private:
    Json Await(const BackendRequest& request) {
        std::optional<Json> data;
        connection.Send(request, {this, [&](const BackendResponse& response) { data = response.ScriptData(); }});
        while (!data)
            connection.Update();
        return *data;
    }

    ScratchFolder m_Device;
    Json m_Match;
    EnetHost m_Relay;
    EnetHost::ConnectionId m_Peer = 0;
    Clock::time_point m_LastKeepAlive;
    std::optional<Clock::time_point> m_LastAcknowledgement;
};

} // namespace Stonefray::Bench
