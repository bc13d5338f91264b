#pragma once

// The device's connection to the relay of its match, kept across scenes. The relay acknowledges every packet that it
// receives, and this sends one at least five times a second: when nothing more comes from the relay this reconnects,
// and in the end gives up. A match against the computer is joined in the same way, but opens no connection.

#include "battle/sim/turns/IRelayLink.h"
#include "engine/core/Component.h"
#include "platform/relay/RelayClient.h"

namespace Stonefray {

class IPacket;
class MatchInstance;
class ServerAckPacket;

class RealTimeConnectionManager : public Component, public IRelayLink {
public:
    /// Sizes are those of the payloads. What is sent while the relay is not connected counts too, and is never
    /// acknowledged.
    struct Statistics {
        int BytesIn = 0, BytesOut = 0;
        int PacketsIn = 0, PacketsOut = 0;
        int LargestPacketIn = 0, LargestPacketOut = 0;
        int PacketsAcknowledged = 0;
    };

    /// Players' peer ids start at 1.
    static constexpr int InvalidNetworkPeerId = 0;
    /// An attempt takes up to five seconds, or fifteen if its connection is made late, so the game gives up after this
    /// many or after ReconnectLimitSeconds, whichever comes first: with the silence that led to the first, within 40 s,
    /// before the relay, which keeps a dropped player's seat for 45 s, tells the opponent that this player has left.
    static constexpr int MaxReconnectAttempts = 7;
    static constexpr double ReconnectLimitSeconds = 36;
    /// Silence from the relay that ends a connection. On a poor network much of what we send or hear is lost: at 40%
    /// loss each way only a third of the relay's acknowledgements come back, and a second without one is common. Four
    /// seconds without a word, when the opponent's updates come through the relay as well, is not.
    static constexpr float ReconnectThresholdSeconds = 4;
    /// Silence from the relay after which the device's own connection is taken to be at fault for the opponent's
    /// silence too: at 40% loss each way, two seconds without one of the ten answers to what we send is rare, and
    /// the opponent is called silent only after three.
    static constexpr float ServerSilentSeconds = 2;
    /// The player is not troubled with fewer attempts than this.
    static constexpr int ConnectionsIssuesAttemptsThreshold = 2;
    static constexpr int KeepAliveHtz = 5;

    /// After every connect, reconnects included.
    Event<> OnRTConnectionReady;

    static bool HasInstance();
    static RealTimeConnectionManager& Instance();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    /// Answers once, unless the connection is closed first: at once for a match against the computer.
    void JoinMatch(const MatchInstance& match, Callback<bool> onJoinedMatch);
    void TransitionToGameplayScene(std::shared_ptr<MatchInstance> match);
    void Reconnect();
    /// The reason is for whoever reads the call.
    void CloseConnections(std::string_view reason) override;

    void SendToPeers(const IPacket& packet, Reliability reliability) { SendToPeers(packet, std::nullopt, reliability); }
    /// Without ids, to all the others.
    void SendToPeers(const IPacket& packet, std::optional<std::span<const int>> peerIds, Reliability reliability);
    void SendToPeer(const IPacket& packet, int toPeerId, Reliability reliability);
    void SendPeerUpdate(const PeerUpdate& update, int toPeerId) override;
    /// Announces a message from the relay through its packet's event, or drops it.
    void OnPacketReceived(const RelayPacket& message);

    /// From the join of a match against a person until the connection is closed.
    bool IsActive() const { return m_IsActive; }
    /// Whether the relay has acknowledged the present connection.
    bool IsConnectedToServer() const override { return m_IsConnectedToServer; }
    bool IsServerSilent() const override {
        return !m_IsConnectedToServer || m_ReconnectCount > 0 || m_TimeSinceLastServerAck > ServerSilentSeconds;
    }
    RelayState SessionState() const { return m_Relay.State(); }
    int ActivePeerCount() const override;
    bool IsPeerActive(int peerId) const override;
    const Statistics& Stats() const { return m_Stats; }
    /// Since anything last came from the relay: an acknowledgement, or a packet that it passed on.
    float TimeSinceLastServerAck() const { return m_TimeSinceLastServerAck; }
    /// Since the relay last accepted this device.
    int ReconnectCount() const { return m_ReconnectCount; }
    int TotalReconnectCount() const { return m_TotalReconnectCount; }

private:
    void OnPeerChanged(int peerId, PeerConnectionState state);
    void OnRelayReady(bool ready);
    void OnServerAck(const ServerAckPacket& packet);
    void GiveUp();
    void CheckConnection();
    void KeepAlive();

    RelayClient m_Relay;
    Callback<bool> m_OnJoined;
    Statistics m_Stats;
    RelayState m_LastSeenState = RelayState::Disconnected;
    double m_LastFrameTime = 0;
    float m_TimeSinceLastServerAck = 0;
    float m_KeepAliveCountdown = 0;
    int m_ReconnectCount = 0;
    /// The real time of the first of these attempts.
    double m_ReconnectingSince = 0;
    int m_TotalReconnectCount = 0;
    bool m_IsConnectedToServer = false;
    bool m_IsActive = false;

    DESCRIBE(RealTimeConnectionManager, Component, IsActive, IsConnectedToServer, ActivePeerCount, TotalReconnectCount);
};

} // namespace Stonefray
