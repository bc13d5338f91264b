#pragma once

// The grid on which a battle is fought: lanes along x, rows along z. From row 0 upwards come player 0's wall row and
// rows, no-man's land, then player 1's rows and wall row.

#include "battle/sim/board/BoardCell.h"
#include "data/cards/CardPropertiesAsset.h"

namespace Stonefray {

class LevelledCard;
class Unit;
struct BlockData;

class GameBoard : public Component {
public:
    struct CellCoord {
        int m_CellX = 0;
        int m_CellZ = 0;
        bool operator==(const CellCoord&) const = default;

        DESCRIBE_RECORD(CellCoord, m_CellX, m_CellZ);
    };

    struct CellOccupancy {
        Ref<BoardCell> m_Cell;
        Ref<Block> m_Block;
        std::vector<Ref<Unit>> m_Units;

        bool IsValid() const { return static_cast<bool>(m_Cell); }
        /// For placing a unit; whether a block counts is the conductor's setting.
        bool IsOccupied() const;
    };

    enum class PositionClampType { ClampToPlayerSide, ClampToEnemySide, NoClamp };
    enum class SnapToGridOptions { ToCellCentre, ToCellMinXMinZ };
    enum class PositionOnBoardOptions { Horizontally = 1, Vertically = 2, HorizontalAndVertical = 3 };
    using PlacementBorders = UnitPlacementOptions::PlacementBorders;
    /// Cells last as long as the scene.
    using Cells = std::vector<BoardCell*>;

    /// Before the conductor, whose features may ask for cells.
    static constexpr int ExecutionOrder = -110;

    /// The player's index, and the cells of the line.
    Event<int, const Cells&> OnRowCompleted, OnColumnCompleted;

    int m_NumLanes = 10;
    /// Without the wall row.
    int m_NumRowsPerPlayer = 5;
    int m_NoMansDepth = 2;
    Fixed64 m_CellSize = 1;

    /// None outside a battle.
    static Ref<GameBoard> Instance();

    void Awake() override;
    void Validate(Lint& lint) const override;

    int NumLanes() const { return m_NumLanes; }
    int NoMansDepth() const { return m_NoMansDepth; }
    /// With the wall row.
    int RowsPerPlayer() const { return m_NumRowsPerPlayer + 1; }
    int TotalRows() const { return 2 * RowsPerPlayer() + m_NoMansDepth; }
    Fixed64 CellWidth() const { return m_CellSize * m_ScaleX; }
    Fixed64 CellDepth() const { return m_CellSize * m_ScaleZ; }

    /// None off the board.
    BoardCell* GetCell(int x, int z) const;
    BoardCell* GetCell(CellCoord coord) const { return GetCell(coord.m_CellX, coord.m_CellZ); }
    /// May lie off the board. A boundary belongs to the higher cell.
    CellCoord GetCellCoordForPosition(const FixVector3& position) const;
    BoardCell* GetCellForPosition(const FixVector3& position) const {
        return GetCell(GetCellCoordForPosition(position));
    }
    /// Where a dragged card lands. Sides, top and bottom are player 0's unless flipped.
    BoardCell* GetClampPositionCell(const FixVector3& position, PositionClampType clampType, bool flippedPlayer,
                                    const PlacementBorders& borders) const;
    /// This grid starts at the world's origin, not at the board's corner.
    FixVector3 SnapPositionToGrid(const FixVector3& position, SnapToGridOptions options) const;
    bool IsPositionOnBoard(const FixVector3& position, PositionOnBoardOptions options) const;

    /// The square around a cell, lane by lane.
    Cells GetCellsInArea(int startCellX, int startCellZ, int radius) const;
    Cells GetCellsInArea(const FixVector3& centre, int radius) const;
    void IterateCellsInArena(int startCellX, int startCellZ, int radius, auto&& action) const {
        for (int x = std::max(startCellX - radius, 0); x <= std::min(startCellX + radius, NumLanes() - 1); ++x)
            for (int z = std::max(startCellZ - radius, 0); z <= std::min(startCellZ + radius, TotalRows() - 1); ++z)
                action(*GetCell(x, z));
    }

    CellOccupancy GetCellOccupancy(int cellX, int cellZ) const;
    /// The same into a record that the caller keeps, so that asking every frame allocates nothing.
    void GetCellOccupancy(int cellX, int cellZ, CellOccupancy& occupancy) const;
    bool CanPlaceBlockInCell(const BoardCell* cell, int forPlayerIndex) const;

    /// Reports each line that has become complete. Call it once the blocks of a placement are all down.
    void CheckFullLines(int playerIndex);
    /// A column is the player's own part of a lane, wall row included. Both append its cells to a given list.
    bool IsColumnComplete(int column, int forPlayerIndex, Cells* cells = nullptr) const;
    bool IsRowComplete(int row, int forPlayerIndex, Cells* cells = nullptr) const;

    /// None off the board, or for an unknown type.
    GameObject* SpawnBlock(const LevelledCard& card, int type, int x, int z, int ownerPlayerIndex);
    void DestroyBlock(Block* block, bool spawnBlockDeathResidual, bool spawnDeathEffect);
    void SpawnResidualObject(const Block& block, const BlockData& blockData, const FixVector3& atPosition);

private:
    void BuildCell(int x, int z);

    FixVector3 m_Offset;
    Ref<BoardCell> m_CellTemplate;

    Fixed64 m_ScaleX = 1, m_ScaleZ = 1;
    FixVector3 m_Centre, m_HalfExtents;
    /// Lane by lane.
    std::vector<Ref<BoardCell>> m_Cells;
    /// Already reported. One flag serves both players, so a column counts again only after losing a block.
    std::vector<bool> m_completedRows, m_completedColumns;

    DESCRIBE(GameBoard, Component, m_NumLanes, m_NumRowsPerPlayer, m_NoMansDepth, m_CellSize, m_Offset, m_CellTemplate);
};

} // namespace Stonefray
