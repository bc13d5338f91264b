#pragma once

#include "battle/view/input/ICardPlacementIndicator.h"

namespace Stonefray {

class BlockFormation;
class BlockTimeToCastIndicator;
class SoundCue;

/// Shows the dragged formation over the cells that it would cover.
class BlockPlaceIndictor : public ICardPlacementIndicator {
public:
    /// The tutorial's choice for the next pivot.
    static inline thread_local int ForcePositionCellX = NotForced, ForcePositionCellZ = NotForced;

    static void ClearForcedCell() { ForcePositionCellX = ForcePositionCellZ = NotForced; }
    void OnDestroy() override { ClearForcedCell(); }

    void Init(Vector2 atScreenPos, Player& forPlayer, const Deck::Card* forCard, int fromCardSlot) override;
    void SetBlockData(const BlockLayout::Cells& data) override;
    void UpdatePosition(Vector2 screenPos) override;
    bool Place() override;
    void Cancel() override { Owner().SetActive(false); }

private:
    BoardCell* PivotFor(Vector3 point) const;
    /// Forgives a drop that is one cell off, if there is no doubt about what was meant.
    BoardCell& Nudged(BoardCell& pivot) const;

    Ref<BlockTimeToCastIndicator> m_BlockTimeToCastIndicator;
    Ref<BlockFormation> m_Formation;
    Ref<SoundCue> m_PlaceSound;

    Ref<BoardCell> m_Cell;

    DESCRIBE(BlockPlaceIndictor, ICardPlacementIndicator, m_BlockTimeToCastIndicator, m_Formation, m_PlaceSound);
};

} // namespace Stonefray
