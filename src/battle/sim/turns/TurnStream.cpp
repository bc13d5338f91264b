/*
 * Writes a run of turns to a serialiser and reads it back in the same order: two flags for what is
 * left out, the count, then the turns with their commands. A turn's commands have no count; a true
 * goes before each and a false ends them. Reading checks the limits as it goes, and adds a turn
 * once it is complete.
 */
#include "battle/sim/turns/TurnStream.h"

#include "engine/core/Log.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {
namespace {

bool ReadCommands(IBinarySerialiser& serialiser, SimulationTurn& turn) {
    // Ends when the flag itself cannot be read: the turn then lacks its closing false and counts
    // as damaged.
    for (bool more = false; serialiser.Deserialise(more);) {
        if (!more)
            return true;
        // Tested after the flag but before the command, so a turn of exactly 64 passes and the
        // flag for a 65th refuses it.
        if (std::ssize(turn.m_UserCommands) == TurnStream::MaxCommandsInATurn) {
            Log::Error("Refusing a turn of more than {} commands", TurnStream::MaxCommandsInATurn);
            return false;
        }
        UserCommandPtr command = UserCommand::Deserialise(serialiser);
        if (!command) {
            Log::Error("Failed to deserialise userCommand");
            return false;
        }
        turn.m_UserCommands.push_back(std::move(command));
    }
    return false;
}

} // namespace

bool TurnStream::TurnsAreConsecutive() const {
    // The run 4, 5, 7 has a gap after 5. A run of one turn or none has no pairs, so it counts as
    // consecutive.
    const auto isGap = [](const auto& turn, const auto& next) { return next.m_TurnNumber != turn.m_TurnNumber + 1; };
    return std::ranges::adjacent_find(m_Turns, isGap) == m_Turns.end();
}

void TurnStream::Serialise(IBinarySerialiser& serialiser) const {
    const bool consecutive = TurnsAreConsecutive();
    const bool withChecksums = m_Turns.size() <= MaxTurnsWithChecksums;
    serialiser.Serialise(consecutive);
    serialiser.Serialise(withChecksums);
    serialiser.Serialise(static_cast<std::uint16_t>(m_Turns.size()));
    for (const SimulationTurn& turn : m_Turns) {
        // Turns 7, 8, 9 write just the 7; turns 7, 9 write both numbers. Deserialise follows the
        // same rule.
        if (!consecutive || &turn == &m_Turns.front())
            serialiser.Serialise(static_cast<std::uint16_t>(turn.m_TurnNumber));
        if (withChecksums)
            serialiser.Serialise(turn.m_SimulationCRC);
        for (const UserCommandPtr& command : turn.m_UserCommands) {
            serialiser.Serialise(true);
            UserCommand::Serialise(*command, serialiser);
        }
        serialiser.Serialise(false);
    }
}

bool TurnStream::Deserialise(IBinarySerialiser& serialiser) {
    Clear();
    bool consecutive = false, withChecksums = false;
    std::uint16_t count = 0, number = 0;
    if (!serialiser.Deserialise(consecutive) || !serialiser.Deserialise(withChecksums) ||
        !serialiser.Deserialise(count))
        return false;
    if (count > MaxTurnsInAMatch) {
        Log::Error("Refusing a stream of {} turns", count);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if ((!consecutive || i == 0) && !serialiser.Deserialise(number))
            return false;
        // Counting on supplies the numbers that were left out: after a written 7, the next turn
        // gets 8.
        SimulationTurn turn{number++};
        if ((withChecksums && !serialiser.Deserialise(turn.m_SimulationCRC)) || !ReadCommands(serialiser, turn))
            return false;
        Add(std::move(turn));
    }
    return true;
}

} // namespace Stonefray
