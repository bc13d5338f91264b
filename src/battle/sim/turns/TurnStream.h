#pragma once

#include "battle/sim/turns/SimulationTurn.h"

namespace Stonefray {

/// A run of one player's turns, and its compact written form. Numbers are left out when they are consecutive, and
/// checksums when the run is so long that nobody would compare them.
class TurnStream {
public:
    static constexpr int MaxTurnsWithChecksums = 9;

    std::vector<SimulationTurn> m_Turns;

    void Add(SimulationTurn turn) { m_Turns.push_back(std::move(turn)); }
    void Clear() { m_Turns.clear(); }
    bool TurnsAreConsecutive() const;

    void Serialise(IBinarySerialiser& serialiser) const;
    /// False if the data is cut short or damaged; the complete turns before that point are kept.
    bool Deserialise(IBinarySerialiser& serialiser);
};

} // namespace Stonefray
