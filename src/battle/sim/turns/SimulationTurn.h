#pragma once

#include "battle/sim/commands/UserCommand.h"

#include <vector>

namespace Stonefray {

/// What one device decided during five frames.
struct SimulationTurn {
    /// Sent in 16 bits.
    int m_TurnNumber = 0;
    /// The checksum of that device's world when it made the turn; 0 for none.
    std::uint32_t m_SimulationCRC = 0;
    std::vector<UserCommandPtr> m_UserCommands;
};

} // namespace Stonefray
