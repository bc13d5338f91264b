#pragma once

#include "data/mine/MapGrid.h"

#include <vector>

namespace Stonefray::MapGenerator::MapUtils {

inline int CellHash(int x, int z, int width) {
    // Wraps rather than overflows, as the index is a seed as well as a position.
    return static_cast<int>(static_cast<unsigned>(x) + static_cast<unsigned>(z) * static_cast<unsigned>(width));
}
/// A width of 0 or less has no cells: everything is (0, 0).
GridNode CellHashToCoords(int index, int width);

/// Adds to `cells` every free cell joined to the start that `visited` does not hold yet, marking each in `visited`
/// (one flag per cell of the map). The order is fixed: a cell, then all that its left neighbour leads to, then its
/// right, then its neighbour at z - 1, and only then the one at z + 1. Islands and their corridors depend on that
/// order.
void FloodFill(int startX, int startZ, std::vector<unsigned char>& visited, const Map& map, std::vector<int>& cells);
int GetEmptyAreaSize(int startX, int startZ, const Map& map);

/// Sets dx + dz + 1 cells from start to end, each sharing an edge with the next. Cells outside are skipped.
void DrawLine(int startX, int startZ, int endX, int endZ, bool setValue, Map& map);
/// Sets every cell whose centre lies within the radius of the centre's.
void DrawCircle(int centreX, int centreZ, int radius, Map& map, bool occupied);

} // namespace Stonefray::MapGenerator::MapUtils
