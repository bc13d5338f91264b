#include "data/mine/MineMap.h"

#include "data/mine/CaveGenerator.h"
#include "data/mine/IslandConnector.h"
#include "data/mine/MapUtils.h"
#include "foundation/random/fgRandom.h"

namespace Stonefray {

using namespace MapGenerator;

const MiningMapDetails& MineMap::Details() const {
    static const MiningMapDetails none(0, 0, {});
    return m_MapDetails ? *m_MapDetails : none;
}

void MineMap::OnMapChanged(const MiningMapDetails& details) {
    m_MapDetails = &details;
    // Weight i belongs to the i-th block type received, whatever its id.
    m_BlockGacha.Clear();
    for (const auto& [id, block] : details.m_BlockTypes)
        m_BlockGacha.AddWeight(block.spawn_chance);
    GenerateMap();
}

void MineMap::GenerateMap() {
    // Each step reads the walls that the one before left.
    m_caveWallMap = CaveGenerator().Generate(MapSeed(), WidthCells(), DepthCells());
    if (!Details().m_MinedCellsArray.empty()) {
        const GridNode entry = CellIndexToCoords(Details().m_MinedCellsArray.front());
        m_caveWallMap.SetCellOccupied(entry.x, entry.z, false);
    }
    SpawnLadder(MapSeed(), m_caveWallMap);
    IslandConnector::ConnectIslands(MapSeed(), IslandConnector::GetIslands(m_caveWallMap), m_caveWallMap);
}

void MineMap::SpawnLadder(int mapSeed, Map& map) {
    // A generator of the ladder's own, so that nothing else that draws can move it.
    fgRandom random(static_cast<std::uint32_t>(mapSeed));
    const int centreZ = random.NextInt(map.Depth() / 4 * 3, map.Depth());
    const int centreX = random.NextInt(0, map.Width());
    const int radius = random.NextInt(2, 5);
    m_ladderCell = {centreX, centreZ};
    m_ladderRadius = radius;
    MapUtils::DrawCircle(centreX, centreZ, radius, map, false);
}

MineMap::GridNode MineMap::CellIndexToCoords(int cellIndex) const {
    return MapUtils::CellHashToCoords(cellIndex, WidthCells());
}

int MineMap::GetCellIndex(int cellX, int cellZ) const {
    return MapUtils::CellHash(cellX, cellZ, WidthCells());
}

bool MineMap::IsCellMined(int x, int z) const {
    return Details().m_MinedCells.contains(GetCellIndex(x, z));
}

MineMap::GridNode MineMap::GetLastDugBlock() const {
    const std::vector<int>& dug = Details().m_MinedCellsArray;
    return dug.empty() ? GridNode{} : CellIndexToCoords(dug.back());
}

MineMap::CellContentType MineMap::GetOriginalCellContent(int x, int z) const {
    // The content depends only on the sum, which wraps: neighbouring maps share cells shifted along.
    m_XORRandom.Seed(static_cast<int>(static_cast<unsigned>(GetCellIndex(x, z)) + static_cast<unsigned>(MapSeed())));
    // A table whose chances add up to nothing has no range to draw in, so every cell gets the first type.
    const int index = m_BlockGacha.TotalWeight() == 0
                          ? 0
                          : m_BlockGacha.Roll([this](int, int total) { return m_XORRandom.next() % total; });
    if (!Details().m_BlockTypes.Contains(index))
        return CellContentType::Dirt;
    return index >= 0 && index < static_cast<int>(CellContentType::Max) ? static_cast<CellContentType>(index)
                                                                        : CellContentType::Empty;
}

MineMap::CellContentType MineMap::GetCellContent(int x, int z) const {
    if (x < 0 || z < 0 || x >= WidthCells() || z >= DepthCells())
        return CellContentType::OutOfBounds;
    // Before the rock: a dug cell is open even where the walls say otherwise.
    if (IsCellMined(x, z))
        return CellContentType::Empty;
    if (IsSolidWall(x, z))
        return CellContentType::OutOfBounds;
    return GetOriginalCellContent(x, z);
}

bool MineMap::CanMineCell(int cellX, int cellZ, CellContentType& cellContent) const {
    cellContent = GetCellContent(cellX, cellZ);
    if (cellContent == CellContentType::Empty || cellContent == CellContentType::OutOfBounds)
        return false;
    return std::ranges::any_of(IMapView::Neighbours, [&](GridNode offset) {
        return GetCellContent(cellX + offset.x, cellZ + offset.z) == CellContentType::Empty;
    });
}

bool MineMap::CanMineCell(int cellX, int cellZ) const {
    CellContentType content{};
    return CanMineCell(cellX, cellZ, content);
}

int MineMap::GetRequiredStamina(CellContentType contentType) const {
    const MiningBlock* block = Details().m_BlockTypes.Find(static_cast<int>(contentType));
    return block ? block->stamina_cost : UnlistedStamina;
}

MiningMapDetails NewMineDetails(const MiningTable::Data& table, int width, int depth, int seed) {
    MiningMapDetails details(width, depth, {});
    details.m_BaseSeed = seed;
    const int entry = MapUtils::CellHash(width / 2, std::min(1, depth - 1), width);
    details.m_MinedCells = {entry};
    details.m_MinedCellsArray = {entry};
    for (const auto& [id, block] : table.block_types)
        details.m_BlockTypes.Set(id, {block.spawn_chance, block.stamina_cost});
    return details;
}

} // namespace Stonefray
