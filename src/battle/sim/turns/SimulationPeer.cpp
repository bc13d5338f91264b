/*
 * Keeps one player's turns at the index of their number, in whatever order they arrive.
 * m_FirstMissingTurn marks the end of the unbroken run from turn 0.
 */
#include "battle/sim/turns/SimulationPeer.h"

namespace Stonefray {

SimulationPeer::SimulationPeer(int playerIndex, int peerId) : PlayerIndex(playerIndex), PeerId(peerId) {
    constexpr size_t TurnsInALongMatch = 2048;
    m_Turns.reserve(TurnsInALongMatch);
}

void SimulationPeer::AddTurn(SimulationTurn turn) {
    const int number = turn.m_TurnNumber;
    // The first copy of a turn wins, so repeats are harmless.
    if (number < 0 || GetTurn(number))
        return;
    if (number >= std::ssize(m_Turns))
        m_Turns.resize(number + 1);
    m_Turns[number] = std::move(turn);
    ++m_TurnCount;
    // Holding 0, 1 and 3, the first missing is 2; adding 2 moves it to 4.
    while (GetTurn(m_FirstMissingTurn))
        ++m_FirstMissingTurn;
}

const SimulationTurn* SimulationPeer::GetTurn(int turnNumber) const {
    const bool held = turnNumber >= 0 && turnNumber < std::ssize(m_Turns) && m_Turns[turnNumber];
    return held ? &*m_Turns[turnNumber] : nullptr;
}

void SimulationPeer::ClearTurns() {
    m_Turns.clear();
    m_TurnCount = 0;
    m_FirstMissingTurn = 0;
}

TurnStream SimulationPeer::Stream(int first, int last) const {
    TurnStream stream;
    // Stopping at the first gap means that each slot read here is filled.
    for (int number = first; number <= last && number < m_FirstMissingTurn; ++number)
        stream.Add(*m_Turns[number]);
    return stream;
}

} // namespace Stonefray
