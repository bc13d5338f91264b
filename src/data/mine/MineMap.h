#pragma once

// What a mine's details make of every cell. The backend sends only the size, the seed, the cells dug and the kinds
// of block; the walls, the ladder, the corridors and each cell's content follow from them here, in the same way on
// the client and on the server, which judges every dig against its own copy.

#include "data/mine/MapGrid.h"
#include "data/profile/MiningMapDetails.h"
#include "data/tables/MiningTable.h"
#include "foundation/random/WeightedDie.h"
#include "foundation/random/XorShift.h"

namespace Stonefray {

class MineMap {
public:
    /// A block-type id is the content that its cells show.
    enum class CellContentType : std::int32_t {
        Empty, ///< Open floor: dug, or generated without a block.
        Dirt,
        Gold,
        Diamonds,
        Gacha_Cards,
        Quest_Item,
        NotVisible,  ///< Only the view's shroud uses it.
        OutOfBounds, ///< Outside the map or solid rock: never diggable.
        Max,
    };
    using GridNode = MapGenerator::GridNode;

    /// A cell that no block type lists costs more than any pickaxe holds.
    static constexpr int UnlistedStamina = 10000;

    /// Generates from `details`, which it keeps reading, so that a dig recorded there shows at once; they must
    /// outlive the map or be replaced by another call. Assign new details in place to keep them.
    void OnMapChanged(const MiningMapDetails& details);
    void GenerateMap();

    int WidthCells() const { return Details().m_Width; }
    int DepthCells() const { return Details().m_Depth; }
    int MapSeed() const { return Details().m_BaseSeed; }
    const MiningMapDetails& Details() const;

    /// On a map without width every cell is (0, 0).
    GridNode CellIndexToCoords(int cellIndex) const;
    int GetCellIndex(int cellX, int cellZ) const;
    /// No bounds test of its own: an index outside is simply not dug.
    bool IsCellMined(int x, int z) const;
    /// (0, 0) while nothing is dug.
    GridNode GetLastDugBlock() const;
    /// Outside the map is rock.
    bool IsSolidWall(int x, int z) const { return m_caveWallMap.IsCellOccupied(x, z); }
    /// What the seed put in the cell, whether dug or in the rock or not.
    CellContentType GetOriginalCellContent(int x, int z) const;
    CellContentType GetCellContent(int x, int z) const;
    /// A block beside open floor; diagonals do not count.
    bool CanMineCell(int cellX, int cellZ, CellContentType& cellContent) const;
    bool CanMineCell(int cellX, int cellZ) const;
    int GetRequiredStamina(CellContentType contentType) const;

    /// Places the ladder in the last quarter of the rows and clears a disc of rock around it.
    void SpawnLadder(int mapSeed, MapGenerator::Map& map);
    GridNode LadderCell() const { return m_ladderCell; }
    int LadderRadius() const { return m_ladderRadius; }
    const MapGenerator::Map& WallMap() const { return m_caveWallMap; }

private:
    const MiningMapDetails* m_MapDetails = nullptr;
    mutable XorShift128 m_XORRandom{0};
    WeightedDie m_BlockGacha;
    MapGenerator::Map m_caveWallMap;
    GridNode m_ladderCell;
    int m_ladderRadius = 0;
};

/// A map as the server starts one: the table's block types, in its order, and the entry in the middle of the second
/// row, as far from the ladder's quarter as the map allows.
MiningMapDetails NewMineDetails(const MiningTable::Data& table, int width, int depth, int seed);

/// The map as the avatar walks it: open floor is free, and every block and all rock are in its way.
class OpenFloor final : public MapGenerator::IMapView {
public:
    explicit OpenFloor(const MineMap& map) : m_Map(map) {}
    int Width() const override { return m_Map.WidthCells(); }
    int Depth() const override { return m_Map.DepthCells(); }
    bool IsCellOccupiedFast(int x, int z) const override {
        return m_Map.GetCellContent(x, z) != MineMap::CellContentType::Empty;
    }
    void SetCellOccupiedFast(int, int, bool) override {}

private:
    const MineMap& m_Map;
};

} // namespace Stonefray
