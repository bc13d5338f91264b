#include "data/mine/PathFinder.h"

#include <algorithm>
#include <cstdint>

namespace Stonefray::PathFinding::PathFinder {

namespace {

constexpr std::int32_t NoPredecessor = -1;
constexpr std::int32_t NotReached = -1;

enum class NodeState : unsigned char { Unseen, Open, Closed };

/// A search outwards from one cell, taken a cell at a time.
///
/// With every step costing 1 the open cells, taken in the order first reached, come out in order of distance, so a
/// queue finds the lowest score at its front. A cell's predecessor is rewritten each time a neighbour reaches it while
/// it is still open: on a grid that never changes its distance, only which of two equal paths is kept. Neighbours on
/// this grid always lie one step nearer or farther, so once the first cell at some distance is taken, every cell at
/// that distance has been reached and keeps its predecessor from then on.
class Search {
public:
    Search(GridNode start, const IMapView& grid, PathFinderDebug& debug)
        : m_Grid(grid), m_Debug(debug), m_Width(grid.Width()), m_State(Cells(grid), NodeState::Unseen),
          m_CameFrom(Cells(grid), NoPredecessor), m_Open{start} {
        m_State[IndexOf(start)] = NodeState::Open;
    }

    /// The next cell in order of distance, once the one taken before it has been expanded; none when nothing more
    /// can be reached.
    std::optional<GridNode> Next() {
        if (m_Taken > 0)
            Expand(m_Open[m_Taken - 1]);
        if (m_Taken == m_Open.size())
            return std::nullopt;
        return m_Open[m_Taken++];
    }

    /// In steps along the way that the cell keeps; NotReached for a cell that the search has not come to yet. It
    /// follows the way back, which a caller asks of a few cells only: a table of distances would cost the memory of
    /// another grid in every search.
    std::int32_t DistanceTo(GridNode node) const {
        if (!m_Grid.Contains(node.x, node.z) || m_State[IndexOf(node)] == NodeState::Unseen)
            return NotReached;
        std::int32_t steps = 0;
        for (std::int32_t at = m_CameFrom[IndexOf(node)]; at != NoPredecessor;
             at = m_CameFrom[static_cast<std::size_t>(at)])
            ++steps;
        return steps;
    }

    /// From the start to a cell that has been reached, both included.
    Path PathTo(GridNode node) const {
        Path path{node};
        for (std::int32_t at = m_CameFrom[IndexOf(node)]; at != NoPredecessor;
             at = m_CameFrom[static_cast<std::size_t>(at)])
            path.push_back({at % m_Width, at / m_Width});
        std::ranges::reverse(path);
        return path;
    }

private:
    static std::size_t Cells(const IMapView& grid) {
        return static_cast<std::size_t>(grid.Width()) * static_cast<std::size_t>(grid.Depth());
    }

    std::size_t IndexOf(GridNode node) const { return static_cast<std::size_t>(node.x + node.z * m_Width); }

    void Expand(GridNode current) {
        const std::size_t at = IndexOf(current);
        m_State[at] = NodeState::Closed;
        if (m_Debug.Enabled)
            m_Debug.Visited.push_back(current);
        // As `GetReachableNeighbours` finds them, without a list made for every cell.
        for (const GridNode offset : IMapView::Neighbours) {
            const GridNode neighbour{current.x + offset.x, current.z + offset.z};
            if (m_Grid.IsCellOccupied(neighbour.x, neighbour.z))
                continue;
            const std::size_t index = IndexOf(neighbour);
            NodeState& seen = m_State[index];
            if (seen == NodeState::Closed)
                continue;
            if (seen == NodeState::Unseen)
                m_Open.push_back(neighbour);
            seen = NodeState::Open;
            m_CameFrom[index] = static_cast<std::int32_t>(at);
        }
    }

    const IMapView& m_Grid;
    PathFinderDebug& m_Debug;
    int m_Width;
    std::vector<NodeState> m_State;
    std::vector<std::int32_t> m_CameFrom;
    std::vector<GridNode> m_Open;
    std::size_t m_Taken = 0;
};

} // namespace

std::optional<Path> FindPath(GridNode startNode, GridNode goalNode, const IMapView& grid, PathFinderDebug& debug) {
    debug.Start = startNode;
    debug.End = goalNode;
    if (startNode == goalNode)
        return Path{startNode};
    if (!grid.Contains(startNode.x, startNode.z) || !grid.Contains(goalNode.x, goalNode.z))
        return std::nullopt;
    Search search(startNode, grid, debug);
    while (const std::optional<GridNode> cell = search.Next())
        if (*cell == goalNode)
            return search.PathTo(goalNode);
    return std::nullopt;
}

std::vector<GridNode> GetStandInCellCandidates(GridNode toMineNode, const IMapView& pathingGrid) {
    return pathingGrid.GetReachableNeighbours(toMineNode);
}

std::optional<Path> GetPathToDigInCell(GridNode startCell, GridNode mineCellPos, const IMapView& pathingGrid,
                                       PathFinderDebug& pathingDebug) {
    pathingDebug.Start = startCell;
    pathingDebug.End = mineCellPos;
    const std::vector<GridNode> candidates = GetStandInCellCandidates(mineCellPos, pathingGrid);
    if (candidates.empty() || !pathingGrid.Contains(startCell.x, startCell.z))
        return std::nullopt;
    // One search serves every side: the first side that it comes to is at the shortest distance, and of the sides at
    // that distance, all reached by then, the earlier one wins.
    Search search(startCell, pathingGrid, pathingDebug);
    while (const std::optional<GridNode> cell = search.Next()) {
        if (std::ranges::find(candidates, *cell) == candidates.end())
            continue;
        const std::int32_t distance = search.DistanceTo(*cell);
        for (const GridNode candidate : candidates)
            if (search.DistanceTo(candidate) == distance)
                return search.PathTo(candidate);
    }
    return std::nullopt;
}

} // namespace Stonefray::PathFinding::PathFinder
