/*
 * Builds a formation out of block objects and shows whether it fits on the board. Configure turns
 * the cells into pieces, each with its offset from the pivot; UpdatePlacement then switches those
 * pieces between blocks and crosses as the pivot moves. Listeners of OnFormationChanged, such as
 * the positioner below, read the finished layout.
 */
#include "battle/view/input/BlockFormation.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/view/input/BlockVisual.h"
#include "battle/view/input/BoardPointing.h"
#include "foundation/SceneObjects.h"

#include <algorithm>

namespace Stonefray {
namespace {

void LayOnSurface(GameObject& object) {
    // Lifted slightly so that the object does not flicker against the surface. Where no height is
    // found it stays as it is.
    constexpr float Clearance = 0.01f;
    const Vector3 position = object.Position();
    if (const std::optional<float> height = BoardPointing::SurfaceHeight(position))
        object.SetPosition({position.x, *height + Clearance, position.z});
}

} // namespace

void BlockFormation::Configure(const BlockLayout::Cells& formationData, const Style& style) {
    DestroyAllChildrenImmediate(&Owner());
    m_Pieces.clear();
    m_Layout.Configure(formationData, style.flipFormation);

    const BlockControl& blocks = *BlockControl::Instance();
    for (int index = 0; index < std::ssize(formationData); ++index) {
        // Read from m_Layout and not from the argument, since the layout may have been flipped. A
        // negative type is an empty cell.
        const int type = m_Layout.AsFlatArray()[index];
        if (type < 0)
            continue;
        // If Size were 5 and Pivot 2, index 7 would be lane 7 % 5 - 2 = 0 and row 7 / 5 - 2 = -1.
        const int lane = index % BlockLayout::Size - BlockLayout::Pivot;
        const int row = index / BlockLayout::Size - BlockLayout::Pivot;
        GameObject* preview = AddChild(blocks.m_PreviewTemplate, lane, row);
        if (auto* visual = preview->GetComponentInChildren<BlockVisual>())
            visual->Init(nullptr, blocks.GetBlockData(type), style.usePreviewVisual, style.setupForSpawnAnim,
                         style.rotateForPlayer);
        GameObject* cross =
            style.haveCannotPlaceIndicators ? AddChild(blocks.m_CannotPlaceBlockIndicatorObject, lane, row) : nullptr;
        m_Pieces.push_back({lane, row, preview, cross});
    }
    // Comes last, because listeners use the new layout.
    OnFormationChanged(*this);
}

GameObject* BlockFormation::AddChild(const GameObject* original, int lane, int row) {
    GameObject* child = Instantiate(original, &Owner());
    child->SetLocalPosition({lane, 0, row});
    child->SetLayer(Owner().Layer());
    return child;
}

bool BlockFormation::UpdatePlacement(const BoardCell* pivotCell) {
    const GameBoard& board = *GameBoard::Instance();
    const auto fits = [&](const Piece& piece) {
        const BoardCell* cell = board.GetCell(pivotCell->m_CellX + piece.lane, pivotCell->m_CellZ + piece.row);
        return board.CanPlaceBlockInCell(cell, GameManager::s_LocalPlayerIndex);
    };
    const bool isAllowed =
        Player::GetLocalPlayer()->FormationTimer <= 0 && (!pivotCell || std::ranges::all_of(m_Pieces, fits));

    for (const Piece& piece : m_Pieces) {
        piece.preview->SetActive(isAllowed && pivotCell);
        piece.preview->SetRotation(BoardPointing::LocalSide());
        ActivateSceneObject(piece.cross, !isAllowed);
        // Each cross finds its own height, as the ground may differ from cell to cell. The owner
        // must already stand at the pivot.
        if (piece.cross && !isAllowed)
            LayOnSurface(*piece.cross);
    }
    return isAllowed;
}

// Adds to the present rotation, so a half turn applied twice cancels out. Call it once after each
// Configure.
void BlockFormation::TurnBlocks(Quaternion turn) {
    for (const Piece& piece : m_Pieces)
        piece.preview->SetLocalRotation(piece.preview->LocalRotation() * turn);
}

void BlockFormationPositioner::Awake() {
    BlockFormation::OnFormationChanged.Add(this, &BlockFormationPositioner::OnFormationChanged);
}

void BlockFormationPositioner::OnFormationChanged(const BlockFormation& formation) {
    constexpr Vector3 InView{0, 0, 3.5f};
    const BlockLayout& layout = formation.Layout();
    // Moves the formation against its own middle: with x from -1 to 2 the middle is 0.5 and x
    // becomes -0.5; with z from 0 to 1, z becomes 3.5 - 0.5 = 3.
    Owner().SetLocalPosition(InView - Vector3{layout.m_MinX + layout.m_MaxX, 0, layout.m_MinZ + layout.m_MaxZ} / 2.0f);
}

} // namespace Stonefray
