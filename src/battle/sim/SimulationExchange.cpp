// The simulation's side of the conversation with the other device.

#include "battle/sim/Player.h"
#include "battle/sim/Simulation.h"
#include "battle/sim/turns/PeerUpdate.h"
#include "foundation/LogFile.h"

namespace Stonefray {
namespace {

/// Keeps an update to a peer who is a whole match behind within its 16-bit length.
constexpr int MaxTurnsPerStream = 1025;
/// Silence long enough to tell the player. It gives the peer no empty turns: at heavy loss a peer that plays on can be
/// unheard for this long, and only the relay knows whether it has gone.
constexpr float TimeoutSeconds = 3;
/// A step this long means that we were away, not the peer.
constexpr float StallSeconds = 0.5f;

} // namespace

void Simulation::SendPeerUpdate() {
    if (m_SendUpdateTimer > 0) {
        m_SendUpdateTimer -= Time::Delta();
        return;
    }
    m_SendUpdateTimer = 1.0f / SendUpdateHtz;

    const Peer& local = LocalPeer();
    for (const Peer& destination : m_Peers) {
        if (&destination == &local || destination.m_IsAI || !destination.IsConnected() || !IRelayLink::Current)
            continue;
        PeerUpdate update;
        update.m_MatchIdCheck = m_MatchIdCheck;
        update.m_FromPlayerIndex = static_cast<std::uint8_t>(local.PlayerIndex);
        update.m_SimClock = SimClock();
        for (int index = 0; index < MaxPeers; ++index) {
            const int acknowledged = destination.m_AcknowledgedTurns[index];
            update.m_TurnStreams[index] = m_Peers[index].Stream(acknowledged + 1, acknowledged + MaxTurnsPerStream);
            update.m_AcknowledgedTurns[index] = static_cast<std::uint16_t>(m_Peers[index].HighestTurn());
        }
        IRelayLink::Current->SendPeerUpdate(update, destination.PeerId);
    }
}

void Simulation::UpdatePeerTimeout() {
    const Peer& local = LocalPeer();
    for (Peer& peer : m_Peers) {
        if (&peer == &local || peer.m_IsAI || peer.m_IsSpectator || peer.m_IsTimedOut)
            continue;
        peer.m_TimeSinceLastUpdateRecieved += Time::Delta() < StallSeconds ? Time::Delta() : 0;
        if (peer.m_TimeSinceLastUpdateRecieved > TimeoutSeconds) {
            peer.m_IsTimedOut = true;
            OnPeerConnectionTimeout(peer);
        }
    }
}

bool Simulation::AwaitsSilentPeer() const {
    return std::ranges::any_of(m_Peers, [](const Peer& peer) { return peer.m_IsTimedOut && peer.WaitForTurns(); });
}

void Simulation::OnPeerUpdate(const PeerUpdate& update) {
    const Ref<Player> localPlayer = Player::GetLocalPlayer();
    if (!localPlayer)
        return Log::Warning("null localPlayer in OnPeerUpdate");
    if (update.m_FromPlayerIndex == localPlayer->PlayerIndex())
        return Log::Error("Got peerUpdatePacket from self");
    if (update.m_MatchIdCheck != m_MatchIdCheck)
        return LogFile::MsgFormat("Ignore peer update from wrong match ({0} != {1})", update.m_MatchIdCheck,
                                  m_MatchIdCheck);
    if (!GetPeer(update.m_FromPlayerIndex))
        return Log::Error("Unexpected playerId in PeerUpdatePacket");

    Peer& sender = m_Peers[update.m_FromPlayerIndex];
    // Its own turns first, since they bound which of ours it can hold.
    TakeTurns(sender, sender, update.m_TurnStreams[sender.PlayerIndex]);
    for (Peer& owner : m_Peers)
        if (&owner != &sender)
            TakeTurns(sender, owner, update.m_TurnStreams[owner.PlayerIndex]);
    for (int index = 0; index < MaxPeers; ++index)
        sender.m_AcknowledgedTurns[index] = update.m_AcknowledgedTurns[index];
    // It holds nothing of ours that we lack, so there is nothing more to take back.
    if (update.m_AcknowledgedTurns[LocalPeer().PlayerIndex] <= LocalPeer().HighestTurn())
        m_TakesBackOwnTurns = false;
    sender.m_TimeSinceLastUpdateRecieved = 0;
    if (std::exchange(sender.m_IsTimedOut, false))
        OnPeerConnectionTimeout(sender);
}

void Simulation::TakeTurns(const Peer& sender, Peer& owner, const TurnStream& stream) {
    if (&owner == &sender) {
        for (const Turn& turn : stream.m_Turns)
            owner.AddTurn(turn);
        return;
    }
    // Nobody else's turns are the sender's to give, except ours while we take back what a restart lost. Even then
    // only those that we could have made: each of our turns waits on the sender's turn TurnBuffer before it.
    const bool ours = &owner == &LocalPeer() && m_TakesBackOwnTurns;
    const int latest = ours ? sender.HighestTurn() + TurnBuffer : -1;
    int refused = 0;
    for (const Turn& turn : stream.m_Turns) {
        if (turn.m_TurnNumber <= latest)
            owner.AddTurn(turn);
        else
            ++refused;
    }
    if (refused > 0)
        LogFile::MsgFormat("Refused {0} turns of player {1} from player {2}, who may not send them", refused,
                           owner.PlayerIndex, sender.PlayerIndex);
}

void Simulation::OnPeerConnectionStateChanged(int peerId, IRelayLink::PeerConnectionState state) {
    for (Peer& peer : m_Peers)
        if (peer.PeerId == peerId)
            peer.m_ConnectionState = state;
}

} // namespace Stonefray
