#pragma once

#include "battle/sim/turns/TurnStream.h"
#include "foundation/Fixed64.h"

#include <array>

namespace Stonefray {

class IBinarySerialiser;

/// The lock-step's heartbeat. It repeats every turn that the receiver has not acknowledged, of both players, so it
/// can be lost freely and a player who rejoins gets their own turns back.
struct PeerUpdate {
    std::uint8_t m_FromPlayerIndex = 0;
    Fixed64 m_SimClock;
    std::uint16_t m_MatchIdCheck = 0;
    /// Both by player index.
    std::array<std::uint16_t, 2> m_AcknowledgedTurns{};
    std::array<TurnStream, 2> m_TurnStreams;

    /// As the relay carries it: a bit-packed body with its length in front.
    void Write(IBinarySerialiser& serialiser) const;
    /// False if the payload is incomplete. A damaged turn stream leaves the turns before the damage, and the
    /// streams after it empty.
    bool Read(IBinarySerialiser& serialiser);
};

} // namespace Stonefray
