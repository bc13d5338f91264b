/*
 * Carries a dragged formation over the board and places it on release. SetBlockData must come
 * before Init, and UpdatePosition then keeps m_Cell at the pivot for the pointer. Place starts
 * from that cell, may shift it by one, and hides the preview whatever the outcome.
 */
#include "battle/view/input/BlockPlaceIndictor.h"

#include "audio/SoundCue.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/view/input/BlockFormation.h"
#include "battle/view/input/BoardPointing.h"
#include "battle/view/input/GameInputManager.h"
#include "battle/view/input/ShortfallLabels.h"
#include "data/GlobalConfig.h"

namespace Stonefray {

void BlockPlaceIndictor::Init(Vector2 atScreenPos, Player& forPlayer, const Deck::Card*, int) {
    m_Player = &forPlayer;
    Owner().SetActive(true);
    m_BlockTimeToCastIndicator->Init(&forPlayer);
    UpdatePosition(atScreenPos);
}

void BlockPlaceIndictor::SetBlockData(const BlockLayout::Cells& data) {
    m_Formation->Configure(data, {.flipFormation = GameManager::s_LocalPlayerIndex != 0,
                                  .haveCannotPlaceIndicators = true,
                                  .usePreviewVisual = true,
                                  .rotateForPlayer = true});
}

void BlockPlaceIndictor::UpdatePosition(Vector2 screenPos) {
    const std::optional<Vector3> point = BoardPointing::PointUnder(screenPos, m_Offset);
    // Off the plane nothing changes: the pivot and the picture stay where they last were.
    if (!point)
        return Log::Warning("BlockPlaceIndicator went off InputPlane");
    m_Cell = PivotFor(*point);
    // The owner moves before UpdatePlacement, which lays the crosses at their world positions.
    if (m_Cell)
        Owner().SetPosition(m_Cell->Owner().Position());
    m_Formation->UpdatePlacement(m_Cell);
}

BoardCell* BlockPlaceIndictor::PivotFor(Vector3 point) const {
    if (GlobalConfig::Debug::AllowPlacingEnemyBlocks())
        return BoardPointing::CellAt(point);
    const BlockLayout& layout = m_Formation->Layout();
    const bool isFlipped = GameManager::s_LocalPlayerIndex != 0;
    // The borders keep the whole formation on the board, not just its pivot. With x from -1 to 2
    // the pivot stays 1 cell from the left and 2 from the right. For a flipped player top and
    // bottom change places: z from -1 to 2 gives top 1 and bottom 2 instead of top 2 and bottom 1.
    const GameBoard::PlacementBorders borders{.Left = std::abs(layout.m_MinX),
                                              .Right = std::abs(layout.m_MaxX),
                                              .Top = std::abs(isFlipped ? layout.m_MinZ : layout.m_MaxZ),
                                              .Bottom = std::abs(isFlipped ? layout.m_MaxZ : layout.m_MinZ)};
    return GameBoard::Instance()->GetClampPositionCell(
        FixVector3::FromVector3(point), GameBoard::PositionClampType::ClampToPlayerSide, isFlipped, borders);
}

bool BlockPlaceIndictor::Place() {
    // A forced coordinate replaces the pointed one, for each axis on its own. Without a pointed
    // cell the forced values are not taken.
    BoardCell* pivot = m_Cell ? GameBoard::Instance()->GetCell(TakeForced(ForcePositionCellX, m_Cell->m_CellX),
                                                               TakeForced(ForcePositionCellZ, m_Cell->m_CellZ))
                              : nullptr;
    const bool isPlaced =
        pivot && GameInputManager::Instance()->TryPlaceBlocks(*m_Player, Nudged(*pivot), m_Formation->Layout());
    if (isPlaced)
        PlaySound(m_PlaceSound, Owner().Position());
    Cancel();
    return isPlaced;
}

BoardCell& BlockPlaceIndictor::Nudged(BoardCell& pivot) const {
    GameBoard::Cells fitting = GameBoard::Instance()->GetCellsInArea(pivot.m_CellX, pivot.m_CellZ, 1);
    std::erase_if(fitting, [&](const BoardCell* cell) {
        return !GameInputManager::Instance()->CanPlaceBlocksInCell(*m_Player, cell, m_Formation->Layout());
    });
    // The pivot is among them if it fits.
    return fitting.size() == 1 ? *fitting.front() : pivot;
}

} // namespace Stonefray
