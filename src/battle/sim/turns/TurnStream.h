#pragma once

#include "battle/sim/turns/SimulationTurn.h"

namespace Stonefray {

/// A run of one player's turns, and its compact written form. Numbers are left out when they are consecutive, and
/// checksums when the run is so long that nobody would compare them.
class TurnStream {
public:
    static constexpr int MaxTurnsWithChecksums = 9;
    /// Half an hour of turns, more than the longest match lasts with its overtime, and its opening turns.
    static constexpr int MaxTurnsInAMatch = 30 * 60 * 30 / 5 + 7;
    /// A turn lasts a sixth of a second. The most that a player's touches give in one is a formation of nine blocks
    /// with its draw and its charge; a card with its selection, charge and draw beside it takes four.
    static constexpr int MaxCommandsInATurn = 64;

    std::vector<SimulationTurn> m_Turns;

    void Add(SimulationTurn turn) { m_Turns.push_back(std::move(turn)); }
    void Clear() { m_Turns.clear(); }
    bool TurnsAreConsecutive() const;

    void Serialise(IBinarySerialiser& serialiser) const;
    /// False if the data is cut short or damaged; the complete turns before that point are kept. A stream of more
    /// turns than a match can last is refused unread, and one of more commands in a turn than a game can send ends
    /// before that turn: no game sends them.
    bool Deserialise(IBinarySerialiser& serialiser);
};

} // namespace Stonefray
