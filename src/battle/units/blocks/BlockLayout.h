#pragma once

#include "battle/sim/Deck.h"

#include <array>

namespace Stonefray {

class BoardCell;
class UnitDeployMarker;

/// A player's current formation: up to 25 blocks on a 5 by 5 grid, dropped around a pivot cell.
class BlockLayout {
public:
    static constexpr int Size = 5;
    static constexpr int Pivot = Size / 2;
    static constexpr int Empty = -1;
    /// Row by row; each cell is Empty or a block type.
    using Cells = std::array<int, Size * Size>;

    /// The filled cells' extent, counted from the pivot.
    int m_MinX = 0, m_MaxX = 0, m_MinZ = 0, m_MaxZ = 0;

    /// Rotating is half a turn.
    void Configure(const Cells& formationData, bool rotate);
    const Cells& AsFlatArray() const { return m_Blocks; }
    int At(int column, int row) const { return m_Blocks[row * Size + column]; }
    bool CanPlaceAt(const BoardCell* pivotCell, int playerIndex) const;
    /// False if it does not fit. The local player's blocks are marked on the board first.
    bool SpawnBlocks(BoardCell* pivotCell, int playerIndex, bool isDeferred);
    /// Sends the blocks that SpawnBlocks has held back, if they still fit.
    void DoDeferredSpawn(int forPlayerIndex);

private:
    struct DeferredBlock {
        Ref<BoardCell> Cell;
        Deck::Card Card;
        Ref<UnitDeployMarker> Marker;
    };

    Cells m_Blocks{};
    std::vector<DeferredBlock> m_deferredBlocks;
    Ref<BoardCell> m_pivotCell;
};

} // namespace Stonefray
