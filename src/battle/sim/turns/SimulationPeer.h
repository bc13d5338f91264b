#pragma once

#include "battle/sim/turns/IRelayLink.h"
#include "battle/sim/turns/TurnStream.h"

#include <array>
#include <optional>

namespace Stonefray {

/// One side of the lock-step: the turns that we hold of it, and what we know of its connection.
class SimulationPeer {
public:
    int PlayerIndex = 0;
    int PeerId = 0;
    /// For each player, the highest unbroken turn that this peer last said it holds.
    std::array<int, 2> m_AcknowledgedTurns{};
    float m_TimeSinceLastUpdateRecieved = 0;
    /// As the relay last said. Only its word that a peer has gone ends the wait for that peer's turns.
    IRelayLink::PeerConnectionState m_ConnectionState = IRelayLink::PeerConnectionState::Connected;
    /// Unheard for a while. Its turns are still awaited, since it may well be playing them: filling them in would
    /// part the two worlds.
    bool m_IsTimedOut = false;
    bool m_IsAI = false;
    bool m_IsSpectator = false;

    SimulationPeer(int playerIndex, int peerId);

    /// The first copy of a turn wins: it may have been executed already.
    void AddTurn(SimulationTurn turn);
    /// Makes room for that many turns, so that keeping them allocates nothing.
    void ReserveTurns(int count) { m_Turns.reserve(count); }
    /// Valid until the next AddTurn.
    const SimulationTurn* GetTurn(int turnNumber) const;
    void ClearTurns();
    int TurnCount() const { return m_TurnCount; }
    /// The last turn of the unbroken run from turn 0; 0 if there is none.
    int HighestTurn() const { return std::max(m_FirstMissingTurn - 1, 0); }
    /// The turns from `first` to `last` that lie within that run.
    TurnStream Stream(int first, int last) const;

    bool IsConnected() const { return m_ConnectionState == IRelayLink::PeerConnectionState::Connected; }
    /// Otherwise its missing turns are taken to be empty.
    bool WaitForTurns() const { return !m_IsAI && !m_IsSpectator && IsConnected(); }

private:
    /// Indexed by turn number.
    std::vector<std::optional<SimulationTurn>> m_Turns;
    int m_TurnCount = 0;
    int m_FirstMissingTurn = 0;
};

} // namespace Stonefray
