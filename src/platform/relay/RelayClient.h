#pragma once

// One device's connection to a match's relay. It never reconnects by itself: its owner watches the relay's
// acknowledgements and decides. The owner calls Update() every frame, and all callbacks come from there.

#include "engine/core/Event.h"
#include "platform/NetworkActivity.h"
#include "platform/relay/RelayProtocol.h"

#include <chrono>
#include <optional>
#include <span>
#include <string>

namespace Stonefray {

class EnetHost;

/// The last three mean that the relay has accepted the access token. All channels open together, so this client
/// goes straight to the last.
enum class RelayState { Disconnected, Connecting, ReliableOnly, ReliableAndFastSend, ReliableAndFast };

std::string_view ToString(RelayState state);

struct RelayPacket {
    int OpCode = 0;
    /// Stamped by the relay; RelayProtocol::ServerPeerId for its own packets.
    int Sender = 0;
    /// Valid during the callback only.
    std::span<const std::uint8_t> Payload;
};

class RelayClient {
public:
    struct Configuration {
        std::string Host;
        int Port = 0;
        std::string AccessToken;
        Callback<int> OnPlayerConnected;
        Callback<int> OnPlayerDisconnected;
        /// True after every successful connect, with ActivePeers() already filled; false when one fails or is lost.
        Callback<bool> OnReady;
        Callback<const RelayPacket&> OnPacket;
    };

    RelayClient();
    ~RelayClient();

    /// Replaces any earlier configuration, and drops its connection.
    void Configure(Configuration configuration);
    /// An attempt that fails, or a relay that falls silent, leads back to Disconnected. Does nothing unless
    /// disconnected.
    void Connect();
    /// Calls no callback.
    void Disconnect();
    /// Tells the relay that this game is leaving the match for good, as far as one datagram can, and disconnects.
    void Leave();
    void Update();

    bool IsConfigured() const { return m_Configuration.has_value(); }
    RelayState State() const { return m_State; }
    /// The peers in the room, this one included; empty while not connected.
    const std::vector<int>& ActivePeers() const { return m_ActivePeers; }

    /// Without targets, sends to every other peer. Dropped while not connected.
    void Send(int opCode, RelayDelivery delivery, std::span<const std::uint8_t> payload,
              std::optional<std::span<const int>> targetPeers = std::nullopt);

private:
    void SendHello(RelayDelivery delivery);
    void Receive(std::span<const std::uint8_t> frame);
    void Fail();

    std::optional<Configuration> m_Configuration;
    std::unique_ptr<EnetHost> m_Host;
    unsigned m_Relay = 0;
    RelayState m_State = RelayState::Disconnected;
    std::vector<int> m_ActivePeers;
    /// When to give up, unless the relay is heard from.
    std::chrono::steady_clock::time_point m_Deadline;
    /// Whether ENet's connection of this attempt is made, and when to say hello again if no welcome has come.
    bool m_IsLinked = false;
    std::chrono::steady_clock::time_point m_NextHello;
    NetworkActivity m_Activity;
};

} // namespace Stonefray
