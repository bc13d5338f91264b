#pragma once

// Finds the avatar's way over open floor. Every step costs the same, so the search expands cells in order of their
// distance from the start and always returns a shortest path; among equally short ones the choice is fixed by the
// order in which cells were first reached.

#include "data/mine/MapGrid.h"

#include <optional>
#include <vector>

namespace Stonefray::PathFinding {

using MapGenerator::GridNode;
using MapGenerator::IMapView;

/// What the last search did, for the map view to draw.
struct PathFinderDebug {
    bool Enabled = false;
    GridNode Start;
    GridNode End;
    std::vector<GridNode> Visited;
};

using Path = std::vector<GridNode>;

namespace PathFinder {

/// Start and goal both included; none when the goal cannot be reached. The start itself is never tested, so an
/// avatar standing on a cell that has since closed can still walk off it.
std::optional<Path> FindPath(GridNode startNode, GridNode goalNode, const IMapView& grid, PathFinderDebug& debug);

/// The free cells beside a cell, in the order of `IMapView::Neighbours`: x - 1, x + 1, z - 1, z + 1.
std::vector<GridNode> GetStandInCellCandidates(GridNode toMineNode, const IMapView& pathingGrid);
/// The shortest way to a free cell beside the target, which itself is never entered; the earlier side wins a tie.
std::optional<Path> GetPathToDigInCell(GridNode startCell, GridNode mineCellPos, const IMapView& pathingGrid,
                                       PathFinderDebug& pathingDebug);

} // namespace PathFinder

} // namespace Stonefray::PathFinding
