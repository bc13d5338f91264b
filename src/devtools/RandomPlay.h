#pragma once

#include "battle/sim/Player.h"

namespace Stonefray {

class BoardCell;

/// Plays one side of the running match with random legal moves, through user commands, for as long as it exists.
class RandomPlay : public Object {
public:
    RandomPlay(int playerIndex, std::uint32_t seed);

private:
    void OnFrame(const SimulationTick& tick);
    void TryUnit(Simulation& simulation);
    void TryFormation();

    Ref<Player> m_Player;
    fgRandom m_Random;
};

} // namespace Stonefray
