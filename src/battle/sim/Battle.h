#pragma once

// A battle is one match as a whole: the conductor with its simulation, the board, both players and the controls
// that spawn units and blocks. It lives as long as the battle scene's objects do. Each engine has its own, and an
// engine runs on one thread, so two matches on two threads never meet. The familiar look-ups
// (`GameManager::Instance()`, `GameBoard::Instance()`, `Player::GetLocalPlayer()` and the rest) read the battle of
// the engine on the calling thread; simulated components reach theirs through their tick.

#include "engine/core/Object.h"

namespace Stonefray {

class BlockControl;
class GameBoard;
class GameManager;
class Player;
class Simulation;
class UnitControl;

class Battle {
public:
    /// The battle of the engine on this thread. Its parts are none outside a match.
    static Battle& Current();

    // A part that has not joined yet is looked for in the scenes, so that one may be asked for before it wakes.
    Ref<GameManager> Conductor();
    /// None outside a match.
    Ref<Simulation> Sim();
    Ref<GameBoard> Board();
    Ref<UnitControl> Units();
    Ref<BlockControl> Blocks();
    /// The player on this device, never the computer.
    Ref<Player> LocalPlayer();
    /// The other side, the computer included.
    Ref<Player> RemotePlayer();
    /// The side that the computer plays, if it plays one.
    Ref<Player> ComputerPlayer();

    /// Each part joins as it wakes; leaving is automatic, since the battle only holds weak handles.
    void Join(GameManager& conductor);
    void Join(GameBoard& board);
    void Join(Player& player, bool isLocal);
    /// The players are found again once both exist.
    void ForgetPlayers();

private:
    Ref<GameManager> m_Conductor;
    Ref<GameBoard> m_Board;
    Ref<UnitControl> m_Units;
    Ref<BlockControl> m_Blocks;
    Ref<Player> m_LocalPlayer, m_RemotePlayer;
};

} // namespace Stonefray
