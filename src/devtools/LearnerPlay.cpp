#include "devtools/LearnerPlay.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Hand.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/InstantCommands.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/units/blocks/BlockLayout.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/cards/CardPropertiesAsset.h"
#include "data/cards/Deck.h"

namespace Stonefray {
namespace {

/// A look at the hand, a think, a look at the board, a drag: some seconds between two cards.
constexpr int FramesBetweenCards = 5 * Simulation::SimulationRateHtz;
/// A new formation waits a moment before it is laid.
constexpr int FramesBeforeFormation = Simulation::SimulationRateHtz;

BoardCell* CellAsSeen(int playerIndex, int lane, int row) {
    const GameBoard& board = *GameBoard::Instance();
    return playerIndex == 0 ? board.GetCell(lane, row)
                            : board.GetCell(board.NumLanes() - 1 - lane, board.TotalRows() - 1 - row);
}

} // namespace

LearnerPlay::LearnerPlay(int playerIndex) : m_Player(Player::GetPlayerForPlayerIndex(playerIndex)) {
    GameManager::Sim()->OnSimulateFrame.Add(this, &LearnerPlay::OnFrame);
}

void LearnerPlay::OnFrame(const SimulationTick& tick) {
    if (tick.m_IsReadOnly || !tick.m_GameManager->IsGamePlaying())
        return;
    const int frame = tick.m_Simulation->LocalSimulationFrame();
    if (frame >= m_NextCardFrame && PlayUnit(*tick.m_Simulation))
        m_NextCardFrame = frame + FramesBetweenCards;
    if (m_Player->FormationTimer <= 0 && frame % FramesBeforeFormation == 0)
        PlayFormation();
}

/// The first card of the hand that it can afford, in the next lane along: a unit at the front of its own half, or a row
/// nearer home where a block stands in the way, and a spell as far up the lane as it reaches.
bool LearnerPlay::PlayUnit(Simulation& simulation) {
    const int index = m_Player->PlayerIndex();
    const GameBoard& board = *GameBoard::Instance();
    for (int slot = 0; slot < Hand::NumUnitCards(); ++slot) {
        const Deck::Card* card = m_Player->CurrentHand->GetUnitCard(slot);
        if (!card || card->Details()->ManaCost() > m_Player->DisplayManaInt() ||
            !GlobalConfig::Instance()->CardSceneObject(card->CardId()))
            continue;
        const UnitPlacementOptions& options = card->Details()->PlacementOptions();
        const int front = board.RowsPerPlayer() - 1;
        const int lane = m_Lane;
        m_Lane = (m_Lane + 1) % board.NumLanes();
        const int nearest = options.m_CanPlaceOnEnemySide ? 2 * front : 0;
        for (int row = options.m_CanPlaceOnEnemySide ? 2 * front : front; row >= nearest; --row) {
            const BoardCell* cell = CellAsSeen(index, lane, row);
            if (!cell || (cell->m_Block && !options.m_CanPlaceOnBlocks))
                continue;
            simulation.AddUserCommand(
                UserCommandSpawnUnit(index, card->CardId(), card->Level(), cell->m_CellX, cell->m_CellZ));
            simulation.AddUserCommand(UserCommandChargeMana(index, card->Details()->ManaCost()));
            simulation.AddUserCommand(UserCommandDrawUnitCard(index, slot));
            return true;
        }
        return false;
    }
    return false;
}

/// Row by row from its own wall, so that the formations fill rows rather than stand about.
void LearnerPlay::PlayFormation() {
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

} // namespace Stonefray
