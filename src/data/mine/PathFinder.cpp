#include "data/mine/PathFinder.h"

#include <algorithm>
#include <cstdint>

namespace Stonefray::PathFinding::PathFinder {

namespace {

constexpr std::int32_t NoPredecessor = -1;

enum class NodeState : unsigned char { Unseen, Open, Closed };

} // namespace

std::optional<Path> FindPath(GridNode startNode, GridNode goalNode, const IMapView& grid, PathFinderDebug& debug) {
    debug.Start = startNode;
    debug.End = goalNode;
    if (startNode == goalNode)
        return Path{startNode};
    if (!grid.Contains(startNode.x, startNode.z) || !grid.Contains(goalNode.x, goalNode.z))
        return std::nullopt;

    // With every step costing 1 the open cells, taken in the order first reached, come out in order of distance, so
    // a queue finds the lowest score at its front. A cell's predecessor is rewritten each time a neighbour reaches
    // it while it is still open: on a grid that never changes its distance, only which of two equal paths is kept.
    const int width = grid.Width();
    const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(grid.Depth());
    const auto indexOf = [width](GridNode node) { return static_cast<std::size_t>(node.x + node.z * width); };
    std::vector<NodeState> state(cells, NodeState::Unseen);
    std::vector<std::int32_t> cameFrom(cells, NoPredecessor);
    std::vector<GridNode> open{startNode};
    state[indexOf(startNode)] = NodeState::Open;

    for (std::size_t next = 0; next < open.size(); ++next) {
        const GridNode current = open[next];
        if (current == goalNode) {
            Path path{current};
            for (std::int32_t at = cameFrom[indexOf(current)]; at != NoPredecessor;
                 at = cameFrom[static_cast<std::size_t>(at)])
                path.push_back({at % width, at / width});
            std::ranges::reverse(path);
            return path;
        }
        state[indexOf(current)] = NodeState::Closed;
        if (debug.Enabled)
            debug.Visited.push_back(current);
        for (const GridNode offset : IMapView::Neighbours) {
            const GridNode neighbour{current.x + offset.x, current.z + offset.z};
            if (grid.IsCellOccupied(neighbour.x, neighbour.z))
                continue;
            NodeState& seen = state[indexOf(neighbour)];
            if (seen == NodeState::Closed)
                continue;
            if (seen == NodeState::Unseen)
                open.push_back(neighbour);
            seen = NodeState::Open;
            cameFrom[indexOf(neighbour)] = static_cast<std::int32_t>(indexOf(current));
        }
    }
    return std::nullopt;
}

std::vector<GridNode> GetStandInCellCandidates(GridNode toMineNode, const IMapView& pathingGrid) {
    std::vector<GridNode> candidates;
    for (const GridNode offset : IMapView::Neighbours)
        if (!pathingGrid.IsCellOccupied(toMineNode.x + offset.x, toMineNode.z + offset.z))
            candidates.push_back({toMineNode.x + offset.x, toMineNode.z + offset.z});
    return candidates;
}

std::optional<Path> GetPathToDigInCell(GridNode startCell, GridNode mineCellPos, const IMapView& pathingGrid,
                                       PathFinderDebug& pathingDebug) {
    std::optional<Path> best;
    for (const GridNode candidate : GetStandInCellCandidates(mineCellPos, pathingGrid))
        if (std::optional<Path> path = FindPath(startCell, candidate, pathingGrid, pathingDebug);
            path && (!best || path->size() < best->size()))
            best = std::move(path);
    return best;
}

} // namespace Stonefray::PathFinding::PathFinder
