#include "battle/units/blocks/BlockLayout.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/view/input/GameInputManager.h"
#include "battle/view/input/UnitDeployMarker.h"

namespace Stonefray {
namespace {

Deck::Card CardForBlock(int type, const Player& player) {
    const int cardId = BlockControl::GetCardIdForBlockType(type);
    if (cardId == Constants::NormalBlockId)
        return {cardId, player.Profile().RawLevel()};
    const Deck::Card* owned = player.CurrentDeck->GetCardWithId(cardId);
    return {cardId, owned ? owned->Level() : 1};
}

UnitDeployMarker* MarkCell(const BoardCell& cell, bool showClock) {
    const GameInputManager& input = *GameInputManager::Instance();
    GameObject* object = Instantiate(input.m_UnitDeployMarker, GameManager::Instance()->m_DynamicObjectsRoot);
    auto* marker = object->GetComponentInChildren<UnitDeployMarker>();
    marker->Configure(Instantiate(input.m_BlockMarkerPreview, object), showClock, true);
    object->SetPosition(cell.Owner().Position());
    return marker;
}

} // namespace

void BlockLayout::Configure(const Cells& formationData, bool rotate) {
    m_Blocks = formationData;
    if (rotate)
        std::ranges::reverse(m_Blocks);

    m_MinX = m_MinZ = 2 * Size;
    m_MaxX = m_MaxZ = -2 * Size;
    for (int cell = 0; cell < Size * Size; ++cell) {
        if (m_Blocks[cell] == Empty)
            continue;
        m_MinX = std::min(m_MinX, cell % Size - Pivot);
        m_MaxX = std::max(m_MaxX, cell % Size - Pivot);
        m_MinZ = std::min(m_MinZ, cell / Size - Pivot);
        m_MaxZ = std::max(m_MaxZ, cell / Size - Pivot);
    }
}

bool BlockLayout::CanPlaceAt(const BoardCell* pivotCell, int playerIndex) const {
    if (!pivotCell)
        return false;
    const GameBoard& board = *GameBoard::Instance();
    for (int cell = 0; cell < Size * Size; ++cell) {
        const BoardCell* target =
            board.GetCell(pivotCell->m_CellX + cell % Size - Pivot, pivotCell->m_CellZ + cell / Size - Pivot);
        if (m_Blocks[cell] != Empty && !board.CanPlaceBlockInCell(target, playerIndex))
            return false;
    }
    return true;
}

bool BlockLayout::SpawnBlocks(BoardCell* pivotCell, int playerIndex, bool isDeferred) {
    if (!CanPlaceAt(pivotCell, playerIndex))
        return false;
    m_pivotCell = pivotCell;
    const Player& player = *GameManager::Instance()->GetPlayerWithId(playerIndex);
    for (int index = 0; index < Size * Size; ++index) {
        if (m_Blocks[index] == Empty)
            continue;
        BoardCell* cell = GameBoard::Instance()->GetCell(pivotCell->m_CellX + index % Size - Pivot,
                                                         pivotCell->m_CellZ + index / Size - Pivot);
        m_deferredBlocks.push_back({cell, CardForBlock(m_Blocks[index], player),
                                    player.IsLocalPlayer() ? MarkCell(*cell, cell == pivotCell) : nullptr});
    }
    if (!isDeferred)
        DoDeferredSpawn(playerIndex);
    return true;
}

void BlockLayout::DoDeferredSpawn(int forPlayerIndex) {
    const std::vector<DeferredBlock> blocks = std::exchange(m_deferredBlocks, {});
    if (!CanPlaceAt(m_pivotCell, forPlayerIndex)) {
        for (const DeferredBlock& block : blocks)
            Destroy(block.Marker ? &block.Marker->Owner() : nullptr);
        return;
    }
    Simulation& sim = *GameManager::Sim();
    for (const auto& [cell, card, marker] : blocks) {
        if (marker)
            marker->StartClock();
        sim.AddUserCommand(UserCommandSpawnBlock(cell->m_OwnerPlayerIndex, card.CardId(), card.Level(), cell->m_CellX,
                                                 cell->m_CellZ,
                                                 marker ? marker->MarkerID() : UserCommandSpawn::NoMarker));
    }
    // The draw may replace this very layout.
    sim.AddUserCommand(UserCommandDrawBlockCard(forPlayerIndex));
    const Fixed64 recharge = GameManager::Instance()->BrickFormationRechargeTimeSeconds;
    sim.AddUserCommand(UserCommandChargeBlockTime(forPlayerIndex, (recharge * 1000).ToInt()));
}

} // namespace Stonefray
