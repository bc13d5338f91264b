/*
 * Finds the parts of a match and keeps handles to them, so that the scenes are searched only while
 * a handle is empty. A part that joins fills its handle directly and spares the search. A search
 * that finds nothing leaves the handle empty, so the next call tries again. ComputerPlayer keeps
 * no handle and searches on each call.
 */
#include "battle/sim/Battle.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/units/UnitControl.h"
#include "battle/units/blocks/BlockControl.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Scenes.h"

namespace Stonefray {
namespace {

template <class T>
Ref<T> FoundOnce(Ref<T>& part) {
    if (!part)
        part = Scenes::Find<T>();
    return part;
}

// A player without a profile is passed over before the predicate is asked, so the result may be
// none although the object exists.
Player* FindPlayer(bool (*matches)(const Player&)) {
    for (Player* player : Scenes::FindAll<Player>())
        if (player->Details.m_Profile && matches(*player))
            return player;
    return nullptr;
}

} // namespace

Battle& Battle::Current() {
    return EngineLocal<Battle>();
}

Ref<GameManager> Battle::Conductor() {
    return FoundOnce(m_Conductor);
}

Ref<Simulation> Battle::Sim() {
    const Ref<GameManager> conductor = Conductor();
    return conductor ? &conductor->m_Simulation : nullptr;
}

Ref<GameBoard> Battle::Board() {
    return FoundOnce(m_Board);
}

Ref<UnitControl> Battle::Units() {
    return FoundOnce(m_Units);
}

Ref<BlockControl> Battle::Blocks() {
    return FoundOnce(m_Blocks);
}

Ref<Player> Battle::LocalPlayer() {
    // A computer on the local side fails this test and RemotePlayer's, so of the searches only
    // ComputerPlayer's finds it.
    if (!m_LocalPlayer)
        m_LocalPlayer = FindPlayer([](const Player& player) { return player.IsLocalPlayer() && !player.AI(); });
    return m_LocalPlayer;
}

Ref<Player> Battle::RemotePlayer() {
    if (!m_RemotePlayer)
        m_RemotePlayer = FindPlayer([](const Player& player) { return !player.IsLocalPlayer(); });
    return m_RemotePlayer;
}

void Battle::Join(GameManager& conductor) {
    m_Conductor = &conductor;
}

void Battle::Join(GameBoard& board) {
    m_Board = &board;
}

void Battle::Join(Player& player, bool isLocal) {
    (isLocal ? m_LocalPlayer : m_RemotePlayer) = &player;
}

Ref<Player> Battle::ComputerPlayer() {
    return FindPlayer([](const Player& player) { return static_cast<bool>(player.AI()); });
}

// Needed because a handle that is still set is returned without a new search.
void Battle::ForgetPlayers() {
    m_LocalPlayer = nullptr;
    m_RemotePlayer = nullptr;
}

} // namespace Stonefray
