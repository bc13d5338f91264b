/*
 * Finds the separate islands of free cells in a wall map and carves corridors between them.
 * GetIslands collects each island by flood fill and sorts them by size, an order that
 * ConnectIslands relies on when it takes the last as the hub. One generator serves all the
 * corridors of a call, so each depends on the draws made before it.
 */
#include "data/mine/IslandConnector.h"

#include "data/mine/MapUtils.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Stonefray::MapGenerator::IslandConnector {

// Cells must not be empty, as its size is the divisor; GetIslands keeps to this, since each fill
// starts on a free, unvisited cell.
int Island::GetRandomCell(XorShift& randomSource) const {
    // The remainder is negative only for the one draw that has no magnitude.
    const int position = randomSource.nextPositive() % static_cast<int>(Cells.size());
    if (position < 0) {
        Log::Info("Failed to GetRandomCell()!");
        return 0;
    }
    return Cells[static_cast<std::size_t>(position)];
}

std::vector<Island> GetIslands(const Map& map) {
    std::vector<Island> islands;
    std::vector<unsigned char> visited(static_cast<std::size_t>(map.Width()) * static_cast<std::size_t>(map.Depth()));
    int visitedCount = 0;
    for (int x = 0; x < map.Width(); ++x)
        for (int z = 0; z < map.Depth(); ++z) {
            if (map.IsCellOccupiedFast(x, z) ||
                visited[static_cast<std::size_t>(MapUtils::CellHash(x, z, map.Width()))])
                continue;
            Island& island = islands.emplace_back();
            MapUtils::FloodFill(x, z, visited, map, island.Cells);
            visitedCount += static_cast<int>(island.Cells.size());
        }
    // Stable, so that ties, which decide the hub and the order of the corridors, fall the same way everywhere.
    std::ranges::stable_sort(islands, {}, [](const Island& island) { return island.Cells.size(); });
    Log::Info("Found {} islands, visited {} cells", islands.size(), visitedCount);
    return islands;
}

void ConnectIslands(int randomSeed, const std::vector<Island>& islands, Map& map) {
    if (islands.size() < 2)
        return;
    XorShift random(randomSeed);
    // Stops before the last island, which is the hub itself: sizes 3, 5 and 9 give corridors from
    // 9 to 3, then from 9 to 5.
    for (std::size_t index = 0; index + 1 < islands.size(); ++index)
        ConnectIslands(random, map, islands.back(), islands[index]);
}

void ConnectIslands(XorShift& random, Map& map, const Island& islandA, const Island& islandB) {
    // Two statements fix the order of the draws, which the arguments of a single call would leave
    // open.
    const int cellA = islandA.GetRandomCell(random);
    const int cellB = islandB.GetRandomCell(random);
    const GridNode a = MapUtils::CellHashToCoords(cellA, map.Width());
    const GridNode b = MapUtils::CellHashToCoords(cellB, map.Width());
    MapUtils::DrawLine(a.x, a.z, b.x, b.z, false, map);
}

} // namespace Stonefray::MapGenerator::IslandConnector
