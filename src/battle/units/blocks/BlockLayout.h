#pragma once

#include "data/cards/Deck.h"

#include <array>

namespace Stonefray {

class BoardCell;

/// Stands where one of the local player's blocks will drop, until its spawn command has run.
class IBlockMarker {
public:
    virtual ~IBlockMarker() = default;
    /// Carried by the block's spawn command, so that the marker goes once the command has run.
    virtual int MarkerID() const = 0;
    virtual void StartClock() = 0;
    /// The formation no longer fits, and its blocks do not come.
    virtual void Remove() = 0;
};

/// Whoever shows the battle makes the markers. Without one, as where a match is only checked, blocks carry none.
class IBlockMarkers {
public:
    /// Its implementation, which must be an Object, enters itself here.
    static inline thread_local Ref<IBlockMarkers> Current;

    virtual ~IBlockMarkers() = default;
    /// At that cell; the pivot's shows the clock. None if nothing is shown.
    virtual IBlockMarker* MakeBlockMarker(const BoardCell& cell, bool showClock) = 0;
};

/// A player's current formation: up to 25 blocks on a 5 by 5 grid, dropped around a pivot cell. Placing it changes
/// nothing by itself: it adds the commands that both devices then run.
class BlockLayout {
public:
    static constexpr int Size = 5;
    static constexpr int Pivot = Size / 2;
    static constexpr int Empty = -1, Plain = 0;
    /// Row by row; each cell is Empty or a block type.
    using Cells = std::array<int, Size * Size>;

    /// The filled cells' extent, counted from the pivot.
    int m_MinX = 0, m_MaxX = 0, m_MinZ = 0, m_MaxZ = 0;
    /// The match's script dealt it. Like the script's cards, its blocks then come as dealt, timer or not, where no
    /// other device plays; against a person they are judged as ever.
    bool m_DealtByScript = false;

    /// Rotating is half a turn.
    void Configure(const Cells& formationData, bool rotate);
    const Cells& AsFlatArray() const { return m_Blocks; }
    int At(int column, int row) const { return m_Blocks[row * Size + column]; }
    /// Where its special block is, counted from the pivot; 0, 0 without one.
    void GetMagicBlockCoord(int& xOffset, int& zOffset) const;
    bool CanPlaceAt(const BoardCell* pivotCell, int playerIndex) const;

    /// False, with nothing done, if it does not fit. The local player's blocks wait as previews until
    /// DoDeferredSpawn, which follows at once unless `isDeferred`. That draws the player a new formation.
    bool SpawnBlocks(BoardCell* pivotCell, int playerIndex, bool isDeferred);
    /// Sends the previews and charges for them if they still fit; otherwise they vanish.
    void DoDeferredSpawn(int forPlayerIndex);

private:
    struct DeferredBlock {
        Ref<BoardCell> Cell;
        Deck::Card Card;
        Ref<IBlockMarker> Marker;
        bool DealtByScript = false;
    };

    static int LaneOffset(int index) { return index % Size - Pivot; }
    static int RowOffset(int index) { return index / Size - Pivot; }
    static BoardCell* BoardCellAt(const BoardCell& pivotCell, int index);
    static void SpawnSingleBlock(const DeferredBlock& block);
    /// None if one of their cards is unknown.
    std::optional<std::vector<DeferredBlock>> BlocksAround(const BoardCell& pivotCell, int playerIndex) const;

    Cells m_Blocks{};
    std::vector<DeferredBlock> m_deferredBlocks;
    Ref<BoardCell> m_pivotCell;
};

} // namespace Stonefray
