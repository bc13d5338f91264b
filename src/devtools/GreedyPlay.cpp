#include "devtools/GreedyPlay.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Hand.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/InstantCommands.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/units/Unit.h"
#include "battle/units/blocks/BlockLayout.h"
#include "data/GlobalConfig.h"
#include "data/cards/Deck.h"

namespace Stonefray {
namespace {

/// About as often as a person who drags a card, looks and drags the next.
constexpr int FramesBetweenMoves = 12;

/// Lanes and rows as the player sees them: row 0 is at its own wall.
BoardCell* CellAsSeen(int playerIndex, int lane, int row) {
    const GameBoard& board = *GameBoard::Instance();
    return playerIndex == 0 ? board.GetCell(lane, row)
                            : board.GetCell(board.NumLanes() - 1 - lane, board.TotalRows() - 1 - row);
}

} // namespace

GreedyPlay::GreedyPlay(int playerIndex) : m_Player(Player::GetPlayerForPlayerIndex(playerIndex)) {
    GameManager::Sim()->OnSimulateFrame.Add(this, &GreedyPlay::OnFrame);
}

void GreedyPlay::OnFrame(const SimulationTick& tick) {
    if (tick.m_IsReadOnly || !tick.m_GameManager->IsGamePlaying() ||
        tick.m_Simulation->LocalSimulationFrame() % FramesBetweenMoves != 0)
        return;
    PlayUnit(*tick.m_Simulation);
    if (m_Player->FormationTimer <= 0)
        PlayFormation();
}

void GreedyPlay::PlayUnit(Simulation& simulation) {
    const int index = m_Player->PlayerIndex();
    const int slot = m_Slot;
    const Deck::Card* card = m_Player->CurrentHand->GetUnitCard(slot);
    // Each slot waits for its own mana, so that cheap cards do not crowd out the dear ones.
    if (card && card->Details()->ManaCost() > m_Player->DisplayManaInt())
        return;
    m_Slot = (slot + 1) % Hand::NumUnitCards();
    if (!card || !GlobalConfig::Instance()->CardSceneObject(card->CardId()))
        return;
    const int front = GameBoard::Instance()->RowsPerPlayer() - 1;
    const bool reachesOver = card->Details()->PlacementOptions().m_CanPlaceOnEnemySide;
    const BoardCell* cell = CellAsSeen(index, WeakestLane(), reachesOver ? 2 * front : front);
    if (!cell || (cell->m_Block && !card->Details()->PlacementOptions().m_CanPlaceOnBlocks))
        return;
    simulation.AddUserCommand(UserCommandSpawnUnit(index, card->CardId(), card->Level(), cell->m_CellX, cell->m_CellZ));
    simulation.AddUserCommand(UserCommandChargeMana(index, card->Details()->ManaCost()));
    simulation.AddUserCommand(UserCommandDrawUnitCard(index, slot));
}

void GreedyPlay::PlayFormation() {
    const GameBoard& board = *GameBoard::Instance();
    const int index = m_Player->PlayerIndex();
    for (int row = 0; row < board.RowsPerPlayer(); ++row)
        for (int lane = 0; lane < board.NumLanes(); ++lane)
            if (BoardCell* cell = CellAsSeen(index, lane, row);
                cell && m_Player->CurrentBlockLayout->CanPlaceAt(cell, index)) {
                m_Player->CurrentBlockLayout->SpawnBlocks(cell, index, false);
                return;
            }
}

/// What stands in the way of a unit that marches up a lane: the other side's units, and blocks on its half.
int GreedyPlay::WeakestLane() const {
    const GameBoard& board = *GameBoard::Instance();
    const int index = m_Player->PlayerIndex();
    int weakest = 0, least = std::numeric_limits<int>::max();
    for (int lane = 0; lane < board.NumLanes(); ++lane) {
        int resistance = 0;
        for (int row = 0; const BoardCell* cell = CellAsSeen(index, lane, row); ++row) {
            resistance += cell->m_Block && row >= board.RowsPerPlayer() ? 2 : 0;
            for (const Unit* unit : board.GetCellOccupancy(cell->m_CellX, cell->m_CellZ).m_Units)
                resistance += unit->Team->OwnerPlayerIndex() == index ? 0 : 1;
        }
        if (resistance < least)
            std::tie(weakest, least) = std::pair(lane, resistance);
    }
    return weakest;
}

} // namespace Stonefray
