#pragma once

#include "battle/sim/Player.h"

namespace Stonefray {

/// Plays one side of the running match as a player who is still learning would, through user commands: a card only
/// every few seconds, whichever of the hand it can afford, each unit in the next lane along so that they spread over
/// the board, and each formation laid into the rows nearest its own wall. Weaker than `GreedyPlay`, which piles
/// everything into one lane as fast as its mana allows.
class LearnerPlay : public Object {
public:
    explicit LearnerPlay(int playerIndex);

private:
    void OnFrame(const SimulationTick& tick);
    bool PlayUnit(Simulation& simulation);
    void PlayFormation();

    Ref<Player> m_Player;
    int m_Lane = 0;
    int m_NextCardFrame = 0;
};

} // namespace Stonefray
