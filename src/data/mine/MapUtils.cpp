#include "data/mine/MapUtils.h"

#include <cstdlib>
#include <limits>

namespace Stonefray::MapGenerator::MapUtils {

GridNode CellHashToCoords(int index, int width) {
    if (width <= 0)
        return {};
    const int z = index / width;
    return {index - z * width, z};
}

void FloodFill(int startX, int startZ, std::vector<unsigned char>& visited, const Map& map, std::vector<int>& cells) {
    // An explicit stack rather than recursion, which a large open cave would overflow. Testing each cell as it comes
    // off the stack, with its neighbours pushed in reverse, visits the cells in exactly the recursive order.
    std::vector<GridNode> pending{{startX, startZ}};
    while (!pending.empty()) {
        const GridNode cell = pending.back();
        pending.pop_back();
        if (map.IsCellOccupied(cell.x, cell.z))
            continue;
        const int index = CellHash(cell.x, cell.z, map.Width());
        if (visited[static_cast<std::size_t>(index)])
            continue;
        visited[static_cast<std::size_t>(index)] = 1;
        cells.push_back(index);
        pending.push_back({cell.x, cell.z + 1});
        pending.push_back({cell.x, cell.z - 1});
        pending.push_back({cell.x + 1, cell.z});
        pending.push_back({cell.x - 1, cell.z});
    }
}

int GetEmptyAreaSize(int startX, int startZ, const Map& map) {
    std::vector<unsigned char> visited(static_cast<std::size_t>(map.Width()) * static_cast<std::size_t>(map.Depth()));
    std::vector<int> cells;
    FloodFill(startX, startZ, visited, map, cells);
    return static_cast<int>(cells.size());
}

void DrawLine(int startX, int startZ, int endX, int endZ, bool setValue, Map& map) {
    const int dx = std::abs(endX - startX);
    const int dz = std::abs(endZ - startZ);
    const int stepX = endX - startX > 0 ? 1 : -1;
    const int stepZ = endZ - startZ > 0 ? 1 : -1;
    // Single precision, as both client and server must pick the same cells; an extent of 0 divides to infinity,
    // which sends ties and straight lines down the z steps.
    const auto fraction = [](int steps, int extent) {
        return extent == 0 ? std::numeric_limits<float>::infinity()
                           : (static_cast<float>(steps) + 0.5f) / static_cast<float>(extent);
    };
    int x = startX, z = startZ;
    for (int i = 0, j = 0;;) {
        map.SetCellOccupied(x, z, setValue);
        if (j >= dz && i >= dx)
            return;
        if (fraction(i, dx) < fraction(j, dz)) {
            ++i;
            x += stepX;
        } else {
            ++j;
            z += stepZ;
        }
    }
}

void DrawCircle(int centreX, int centreZ, int radius, Map& map, bool occupied) {
    for (int i = -radius; i <= radius; ++i)
        for (int j = -radius; j <= radius; ++j)
            if (radius * radius >= j * j + i * i)
                map.SetCellOccupied(centreX + j, centreZ + i, occupied);
}

} // namespace Stonefray::MapGenerator::MapUtils
