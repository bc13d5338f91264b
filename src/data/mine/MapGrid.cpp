/*
 * Holds the grid operations that work through the virtual size and cell access, for a stored map
 * and a computed view alike.
 */
#include "data/mine/MapGrid.h"

namespace Stonefray::MapGenerator {

int IMapView::OccupiedCount() const {
    int count = 0;
    for (int x = 0; x < Width(); ++x)
        for (int z = 0; z < Depth(); ++z)
            count += IsCellOccupiedFast(x, z);
    return count;
}

// The squared distance, so two cells along a row cost 4.
float IMapView::MoveCost(GridNode start, GridNode end) {
    const auto dx = static_cast<float>(end.x - start.x);
    const auto dz = static_cast<float>(end.z - start.z);
    return dx * dx + dz * dz;
}

std::vector<GridNode> IMapView::GetReachableNeighbours(GridNode start) const {
    std::vector<GridNode> reachable;
    for (const GridNode offset : Neighbours)
        if (!IsCellOccupied(start.x + offset.x, start.z + offset.z))
            reachable.push_back({start.x + offset.x, start.z + offset.z});
    return reachable;
}

// Clamped before the product is taken, as a negative size would convert to a huge count.
Map::Map(int width, int depth)
    : m_Width(std::max(width, 0)), m_Depth(std::max(depth, 0)),
      m_Cells(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Depth)) {}

} // namespace Stonefray::MapGenerator
