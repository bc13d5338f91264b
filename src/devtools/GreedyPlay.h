#pragma once

#include "battle/sim/Player.h"

namespace Stonefray {

/// Plays one side of the running match as an eager beginner would, through user commands: it takes the card slots in
/// turn, waits for the mana of each, sends units up the lane where the least stands in their way and spells as far up
/// it as they reach, and lays every formation as near its own wall as it fits. The headless twin of a journey's
/// `play-match`.
class GreedyPlay : public Object {
public:
    explicit GreedyPlay(int playerIndex);

private:
    void OnFrame(const SimulationTick& tick);
    void PlayUnit(Simulation& simulation);
    void PlayFormation();
    int WeakestLane() const;

    Ref<Player> m_Player;
    int m_Slot = 0;
};

} // namespace Stonefray
