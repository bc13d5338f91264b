/*
 * Holds the relay link of one match: joins it, sends and receives its packets, and notices when
 * the relay falls silent. Update drives this: it pumps the relay, adds up the silence, then gives
 * up, reconnects or sends a keep-alive as needed. A received packet sets the silence back to zero,
 * but only an acknowledgement marks the connection as good. JoinMatch has to come first, because
 * until it sets m_IsActive, Update does no more than pump the relay.
 */
#include "net/RealTimeConnectionManager.h"

#include "data/constants/Scenes.h"
#include "data/profile/StonefrayUser.h"
#include "foundation/BehaviourSingleton.h"
#include "foundation/LogFile.h"
#include "foundation/serialisers/RawBinarySerialiser.h"
#include "net/MatchInstance.h"
#include "net/MatchSession.h"
#include "net/packets/PeerUpdatePacket.h"
#include "net/packets/SmallPackets.h"
#include "ui/screens/LoadingScreen.h"

namespace Stonefray {
namespace {

using Singleton = BehaviourSingleton<RealTimeConnectionManager>;

/// A frame this long means that we were away, not the relay.
constexpr float StallSeconds = 0.5f;
/// A little longer than the time between peer updates, so that keep-alives only fill their pauses.
constexpr float KeepAliveAfterUpdateSeconds = 0.25f;

/// Whether the packet is one that this peer may send: nobody speaks for another player, or for the relay.
bool MaySend(int senderPeerId, const IPacket& packet) {
    // Peer ids start at 1 and player indices at 0, so peer 2 may speak only for index 1.
    const int playerIndex = senderPeerId - 1;
    if (dynamic_cast<const ServerAckPacket*>(&packet))
        return senderPeerId == RelayProtocol::ServerPeerId;
    if (const auto* update = dynamic_cast<const PeerUpdatePacket*>(&packet))
        return update->m_FromPlayerIndex == playerIndex;
    if (const auto* taunt = dynamic_cast<const TauntPacket*>(&packet))
        return taunt->m_fromPlayerIndex == playerIndex;
    if (const auto* vote = dynamic_cast<const VoteRematchPacket*>(&packet))
        return vote->m_fromPlayerIndex == playerIndex;
    // Only a keep-alive gets this far; it names no player, so there is nothing to compare with the
    // sender.
    return true;
}

void LogTransition(std::string_view step, std::string_view matchId) {
    LogFile::MsgFormat("Starting transition to Gameplay:{0} (current match id: {1})", step, matchId);
}

} // namespace

bool RealTimeConnectionManager::HasInstance() {
    return Singleton::HasInstance();
}

RealTimeConnectionManager& RealTimeConnectionManager::Instance() {
    return Singleton::GetSingletonInstance();
}

void RealTimeConnectionManager::Awake() {
    IRelayLink::Current = &Instance();
    // Without this the first Update would measure from the clock's zero instead of from the last
    // frame.
    m_LastFrameTime = Time::Realtime();
    ServerAckPacket::OnServerAckPacket.Add(this, &RealTimeConnectionManager::OnServerAck);
}

void RealTimeConnectionManager::Update() {
    // The engine's own delta is capped, and would hide a stall.
    const auto frameSeconds = static_cast<float>(Time::Realtime() - std::exchange(m_LastFrameTime, Time::Realtime()));
    // Pumped even without an active match. The flag is read afterwards, so that a close made
    // during this call also ends the frame's work.
    m_Relay.Update();
    if (!m_IsActive)
        return;
    // A 0.4 s frame counts in full, while a 3 s freeze adds nothing, so a long stall cannot by
    // itself use up the four seconds of silence that lead to a reconnect.
    if (frameSeconds < StallSeconds)
        m_TimeSinceLastServerAck += frameSeconds;
    // Called on every active frame, not just on a change; the value is true from the third attempt
    // on.
    OnServerConnectionStatusChanged(m_ReconnectCount > ConnectionsIssuesAttemptsThreshold);
    // The count passes 7 when CheckConnection starts an eighth attempt, which is cut off here on
    // the next frame, so seven attempts get their time. The second limit runs on real time and
    // therefore includes stalls. Returning matters, since the connection is closed by then and
    // must not be checked or written to.
    if (m_ReconnectCount > MaxReconnectAttempts ||
        (m_ReconnectCount > 0 && Time::Realtime() - m_ReconnectingSince > ReconnectLimitSeconds))
        return GiveUp();
    CheckConnection();
    KeepAlive();
}

// A pause leaves m_IsActive and the relay's configuration alone, so coming back connects to the
// same match. Without an active match, coming back does nothing.
void RealTimeConnectionManager::OnApplicationPause(bool paused) {
    if (paused)
        m_Relay.Disconnect();
    else if (m_IsActive)
        m_Relay.Connect();
}

void RealTimeConnectionManager::JoinMatch(const MatchInstance& match, Callback<bool> onJoinedMatch) {
    // Leaves any earlier session first and drops its waiting callback unanswered. The total
    // reconnect count is not reset with the values below, so it adds up over matches.
    CloseConnections("JoinMatch()");
    m_Stats = {};
    m_TimeSinceLastServerAck = 0;
    m_ReconnectCount = 0;

    const MatchDetails& details = *match.Details;
    const MatchParticipant* local = details.ParticipantWithId(StonefrayUser::GetLocalUser().PlayerId);
    if (!local) {
        LogFile::Msg("Trying to join match, but local player isn't a participant");
        return onJoinedMatch(false);
    }
    // Answered before m_OnJoined and m_IsActive are set, so Update neither watches for silence nor
    // sends keep-alives in such a match.
    if (details.IsVsAI()) {
        LogFile::MsgFormat("Connecting to AI Session as peer {0}", local->m_PeerId);
        return onJoinedMatch(true);
    }

    LogFile::MsgFormat("Connecting to RT Session ({0}), as peer {1}", details.m_matchId, local->m_PeerId);
    // The callback and the flag are in place before Connect, because OnRelayReady answers through
    // the one and Update watches the link only with the other.
    m_OnJoined = std::move(onJoinedMatch);
    m_IsActive = true;
    m_Relay.Configure({
        .Host = details.m_server.m_HostURL,
        .Port = details.m_server.m_Port,
        .AccessToken = details.m_server.m_AccessToken,
        .OnPlayerConnected = {this, [this](int peer) { OnPeerChanged(peer, PeerConnectionState::Connected); }},
        .OnPlayerDisconnected = {this, [this](int peer) { OnPeerChanged(peer, PeerConnectionState::Disconnected); }},
        .OnReady = {this, &RealTimeConnectionManager::OnRelayReady},
        .OnPacket = {this, &RealTimeConnectionManager::OnPacketReceived},
    });
    m_Relay.Connect();
}

void RealTimeConnectionManager::TransitionToGameplayScene(std::shared_ptr<MatchInstance> match) {
    // Copied here because match is moved away below, while the later steps still log its id.
    const std::string matchId = match->Details->m_matchId;
    const auto onComplete = [this, matchId] {
        LogTransition("COMPLETE", matchId);
        LogFile::Msg("Finished Transition to Gameplay Scene");
        // Time spent loading must not count as silence from the relay, or the battle could open
        // with a reconnect.
        m_TimeSinceLastServerAck = 0;
    };
    // The steps are written in reverse: unload, then load, then complete. They capture by value
    // because they may run after this function has returned.
    const auto load = [this, matchId, onComplete] {
        LogTransition("TRANSITION", matchId);
        LoadingScreen::Instance()->TransitionToScene(
            Constants::GameplaySceneName, LoadingScreen::TransitionOptions::AvoidRedundantLoad, {this, onComplete});
    };
    LogTransition("UNLOAD", matchId);
    MatchSession::Carry(std::move(match));
    // A rematch starts from the last battle's scene.
    LoadingScreen::Instance()->Unload(Constants::GameplaySceneName, {this, load});
}

// Zeroing the silence gives the new attempt its own four seconds, and clearing the flag makes
// IsServerSilent true until the next acknowledgement. The attempt is counted by CheckConnection,
// not here, so a direct call does not bring giving up any nearer.
void RealTimeConnectionManager::Reconnect() {
    m_Relay.Disconnect();
    m_Relay.Connect();
    m_IsConnectedToServer = false;
    m_TimeSinceLastServerAck = 0;
}

void RealTimeConnectionManager::CloseConnections(std::string_view reason) {
    m_Relay.Leave();
    m_LastSeenState = RelayState::Disconnected;
    m_IsConnectedToServer = false;
    m_IsActive = false;
    // Whoever waits for a join gets no answer after this, which is why GiveUp takes a copy first.
    m_OnJoined = {};
}

void RealTimeConnectionManager::SendToPeers(const IPacket& packet, std::optional<std::span<const int>> peerIds,
                                            Reliability reliability) {
    if (!m_Relay.IsConfigured())
        return;
    RawBinarySerialiser payload;
    packet.Serialise(payload);
    m_Relay.Send(static_cast<int>(packet.GetTypeEnum()), static_cast<RelayDelivery>(reliability), payload.GetData(),
                 peerIds);
    ++m_Stats.PacketsOut;
    // Bytes are counted per recipient but packets per call: 12 bytes sent to two ids add 24 bytes
    // and one packet. Without ids, and with nobody else present, no bytes are added.
    m_Stats.BytesOut += payload.GetDataSize() * (peerIds ? static_cast<int>(peerIds->size()) : ActivePeerCount());
    m_Stats.LargestPacketOut = std::max(m_Stats.LargestPacketOut, payload.GetDataSize());
}

void RealTimeConnectionManager::SendToPeer(const IPacket& packet, int toPeerId, Reliability reliability) {
    // The span points at this function's own parameter, so the ids are valid only until the call
    // returns.
    SendToPeers(packet, std::span(&toPeerId, 1), reliability);
    m_KeepAliveCountdown = KeepAliveAfterUpdateSeconds;
}

void RealTimeConnectionManager::SendPeerUpdate(const PeerUpdate& update, int toPeerId) {
    SendToPeer(PeerUpdatePacket(update), toPeerId, Reliability::Unreliable);
}

void RealTimeConnectionManager::OnPacketReceived(const RelayPacket& message) {
    // Whatever the relay passes on shows that it still holds this connection, even when its acknowledgements are lost.
    m_TimeSinceLastServerAck = 0;
    const int size = static_cast<int>(message.Payload.size());
    ++m_Stats.PacketsIn;
    m_Stats.BytesIn += size;
    m_Stats.LargestPacketIn = std::max(m_Stats.LargestPacketIn, size);

    // The op code may be any number. One that matches no type gives a null packet, which is
    // dropped below.
    const auto type = static_cast<PacketFactory::PacketType>(message.OpCode);
    const std::unique_ptr<IPacket> packet = PacketFactory::CreatePacket(type);
    if (!packet) {
        LogFile::Msg("Unknown packet type received");
        return LogFile::MsgFormat("Failed to create packet of type: {0}", message.OpCode);
    }
    RawBinarySerialiser payload(message.Payload);
    if (!packet->Deserialise(payload))
        return LogFile::MsgFormat("Failed to deserialize {0} packet", PacketFactory::TypeName(type));
    // This can only be checked after reading, because the player index is part of the payload.
    if (!MaySend(message.Sender, *packet))
        return LogFile::MsgFormat("Dropped {0} packet from peer {1}, which may not send it",
                                  PacketFactory::TypeName(type), message.Sender);
    // The vote is kept in the match before it is announced, so a results screen that opens later
    // can still find it. The range is checked here because MaySend only compares index and sender:
    // peer 0 with index -1 would agree.
    if (const auto* vote = dynamic_cast<const VoteRematchPacket*>(packet.get()))
        if (const std::shared_ptr<MatchInstance> match = MatchSession::CurrentMatch();
            match && vote->m_fromPlayerIndex >= 0 && vote->m_fromPlayerIndex < std::ssize(match->RematchVotesHeard))
            match->RematchVotesHeard[vote->m_fromPlayerIndex] = vote->m_wantRematch;
    packet->TriggerReceivedEvent();
}

int RealTimeConnectionManager::ActivePeerCount() const {
    // The list includes this device, hence the one taken off; the lower bound covers an empty
    // list.
    return std::max(0, static_cast<int>(m_Relay.ActivePeers().size()) - 1);
}

bool RealTimeConnectionManager::IsPeerActive(int peerId) const {
    return std::ranges::count(m_Relay.ActivePeers(), peerId) > 0;
}

void RealTimeConnectionManager::OnPeerChanged(int peerId, PeerConnectionState state) {
    LogFile::MsgFormat("GSM| Player {0}, {1}", state == PeerConnectionState::Connected ? "Connected" : "Disconnected",
                       peerId);
    OnPeerConnectionStateChanged(peerId, state);
}

void RealTimeConnectionManager::OnRelayReady(bool ready) {
    if (!ready)
        return Log::Info("GSM| RS Session Disconnected...");
    OnRTConnectionReady();
    LogFile::Msg("GSM| RT Session Connected...");
    // The member is emptied before the call, so an answer that starts another join keeps its new
    // callback. After a reconnect it is already empty, and the call relies on an empty Callback
    // doing nothing.
    std::exchange(m_OnJoined, {})(true);
}

void RealTimeConnectionManager::OnServerAck(const ServerAckPacket& packet) {
    m_TimeSinceLastServerAck = 0;
    ++m_Stats.PacketsAcknowledged;
    // Set nowhere else: an open connection is not enough until the relay has answered a packet on
    // it.
    m_IsConnectedToServer = true;
}

void RealTimeConnectionManager::GiveUp() {
    // Copied because CloseConnections clears the member. Closing comes before the announcements,
    // so listeners find the manager inactive and may join anew.
    const Callback<bool> onJoined = m_OnJoined;
    CloseConnections("ExitGame()");
    OnConnectionLost();
    onJoined(false);
}

void RealTimeConnectionManager::CheckConnection() {
    const RelayState state = SessionState();
    if (const RelayState last = std::exchange(m_LastSeenState, state); last != state)
        LogFile::MsgFormat("GS Connection State changed {0} -> {1}: ", ToString(last), ToString(state));
    // Relies on the order of RelayState, where the usable states come last. The count ends here,
    // before any acknowledgement has arrived.
    if (m_ReconnectCount > 0 && state >= RelayState::ReliableOnly) {
        LogFile::Msg("Reset reconnect count, has connection");
        m_ReconnectCount = 0;
    }
    // An attempt that is still under way is left to succeed or fail by itself.
    const bool isSettled = state == RelayState::Disconnected || m_IsConnectedToServer;
    // Silence alone is not enough. After Reconnect the flag is false, so a further attempt also
    // waits for the state to fall back to Disconnected; if that happens after five seconds, the
    // next one starts at once, as the four have already passed.
    if (m_TimeSinceLastServerAck > ReconnectThresholdSeconds && isSettled) {
        Reconnect();
        ++m_TotalReconnectCount;
        // Tested before the count goes up, so only the first attempt of a run sets the start of
        // the 36 seconds.
        if (m_ReconnectCount == 0)
            m_ReconnectingSince = Time::Realtime();
        // The count is raised inside this log call. Without it the count would stay at 0 and the
        // manager would never give up.
        LogFile::MsgFormat("Reconnecting {0}", ++m_ReconnectCount);
    }
}

void RealTimeConnectionManager::KeepAlive() {
    m_KeepAliveCountdown -= Time::UnscaledDelta();
    if (m_KeepAliveCountdown > 0)
        return;
    SendToPeers(KeepAlivePacket(), Reliability::Unreliable);
    // Five a second gives 0.2 s. The countdown is set afresh rather than added to, so a long frame
    // is followed by one keep-alive, not a burst.
    m_KeepAliveCountdown = 1.0f / KeepAliveHtz;
}

} // namespace Stonefray
