#pragma once

// Joins the separate pockets of open floor that the caves leave with straight corridors, all to the largest pocket,
// so that digging can reach every open cell.

#include "data/mine/MapGrid.h"
#include "foundation/random/XorShift.h"

#include <vector>

namespace Stonefray::MapGenerator::IslandConnector {

struct Island {
    /// Cell indices in the order the flood fill found them; a cell is never added twice.
    std::vector<int> Cells;

    /// Any cell, from one draw.
    int GetRandomCell(XorShift& randomSource) const;
};

/// Smallest first. Islands of the same size keep the order of their first cells, scanning column by column.
std::vector<Island> GetIslands(const Map& map);
/// Draws from an `XorShift` of its own, seeded with `randomSeed`; nothing at all with fewer than two islands.
void ConnectIslands(int randomSeed, const std::vector<Island>& islands, Map& map);
void ConnectIslands(XorShift& random, Map& map, const Island& islandA, const Island& islandB);

} // namespace Stonefray::MapGenerator::IslandConnector
