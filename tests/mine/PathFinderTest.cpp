/*
 * Checks the path search on mine grids, both to a given cell and to a place beside a block that is
 * to be dug. Small grids written as text pin exact paths, including which of several equal ones is
 * returned. Random grids then compare the dig search with a slower answer built from FindPath, so
 * that comparison means something only while the FindPath cases hold.
 */
#include "data/mine/PathFinder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace Stonefray {
namespace {

using namespace PathFinding;

/// Rows of text, z = 0 first: anything but '.' blocks the way, as blocks do until dug.
class TextGrid final : public IMapView {
public:
    TextGrid(std::initializer_list<std::string_view> rows) : m_Rows(rows) {}
    int Width() const override { return static_cast<int>(m_Rows.front().size()); }
    int Depth() const override { return static_cast<int>(m_Rows.size()); }
    // There is no bounds check, so a search must ask only about cells within Width and Depth.
    // Views are stored, not copies, so the text must outlive the grid; string literals do.
    bool IsCellOccupiedFast(int x, int z) const override {
        return m_Rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)] != '.';
    }
    void SetCellOccupiedFast(int, int, bool) override {}

private:
    std::vector<std::string_view> m_Rows;
};

TEST(MinePaths, SearchesFindAShortestPathAndKeepTheirTieOrder) {
    const TextGrid open{"...", "...", "..."};
    const TextGrid walled{".#.", ".#.", "..."};
    const TextGrid closed{".#.", "##.", "..."};
    const TextGrid standingInRock{"#..", "...", "..."};
    const struct {
        const char* name;
        const IMapView& grid;
        GridNode start, goal;
        // A path holds both its ends, so a start that is the goal gives one cell, and nullopt
        // means that there is no way. Rock under the start does not stop a search, but rock at the
        // goal does.
        std::optional<Path> path;
    } cases[] = {
        {"start is goal", open, {1, 1}, {1, 1}, Path{{1, 1}}},
        {"straight", open, {0, 0}, {2, 0}, Path{{0, 0}, {1, 0}, {2, 0}}},
        // Two equal ways: a cell keeps the last neighbour expanded before it, here the one above.
        {"tie", open, {0, 0}, {1, 1}, Path{{0, 0}, {0, 1}, {1, 1}}},
        {"around a wall", walled, {0, 0}, {2, 0}, Path{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
        {"goal in rock", walled, {0, 0}, {1, 0}, std::nullopt},
        {"sealed off", closed, {0, 0}, {2, 2}, std::nullopt},
        {"goal outside", open, {0, 0}, {3, 0}, std::nullopt},
        {"start in rock", standingInRock, {0, 0}, {0, 1}, Path{{0, 0}, {0, 1}}},
    };
    for (const auto& [name, grid, start, goal, path] : cases) {
        PathFinderDebug debug{.Enabled = true};
        EXPECT_EQ(PathFinder::FindPath(start, goal, grid, debug), path) << name;
        EXPECT_EQ(debug.Start, start) << name;
        EXPECT_EQ(debug.End, goal) << name;
        // The answer is known before any cell is expanded, so nothing is recorded although
        // recording is on.
        if (start == goal)
            EXPECT_THAT(debug.Visited, testing::IsEmpty()) << name;
    }
}

TEST(MinePaths, ADigStandsBesideTheBlockOnTheNearestSideLeftFirst) {
    const TextGrid twoSides{".....", ".#b#.", ".###."};
    const TextGrid oneNearer{"..#..", "..b..", "..#..", "....."};
    const TextGrid unreachable{"..#.", "##b.", "###."};
    const struct {
        const char* name;
        const IMapView& grid;
        GridNode start, block;
        std::optional<Path> path;
    } cases[] = {
        // Below is the only free side.
        {"one side", twoSides, {0, 2}, {2, 1}, Path{{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}}},
        {"left and right tie", oneNearer, {2, 3}, {2, 1}, Path{{2, 3}, {1, 3}, {1, 2}, {1, 1}}},
        {"right nearer", oneNearer, {4, 1}, {2, 1}, Path{{4, 1}, {3, 1}}},
        {"free side out of reach", unreachable, {0, 0}, {2, 1}, std::nullopt},
    };
    for (const auto& [name, grid, start, block, path] : cases) {
        PathFinderDebug debug;
        EXPECT_EQ(PathFinder::GetPathToDigInCell(start, block, grid, debug), path) << name;
    }
    // Blocked sides are left out and left comes before right. From (2,3) both sides take 4 cells,
    // so this order is what makes the tie go left.
    EXPECT_EQ(PathFinder::GetStandInCellCandidates({2, 1}, oneNearer), (std::vector<GridNode>{{1, 1}, {3, 1}}));
}

// A dig searches once for all four sides, and finds on any grid what a search to each side finds when the shortest is
// kept and, among equals, the earlier side.
TEST(MinePaths, OneSearchForADigFindsWhatASearchToEachSideWould) {
    // The standard fixes the sequence of minstd_rand, and taking a remainder avoids the library's
    // own distributions, whose results may differ, so a failing trial number can be repeated
    // anywhere.
    std::minstd_rand random(11);
    const auto below = [&random](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    for (int trial = 0; trial < 400; ++trial) {
        MapGenerator::Map grid(9, 7);
        for (int z = 0; z < grid.Depth(); ++z)
            for (int x = 0; x < grid.Width(); ++x)
                grid.SetCellOccupied(x, z, below(3) == 0);
        const GridNode start{below(9), below(7)};
        const GridNode block{below(9), below(7)};
        std::optional<Path> expected;
        for (const GridNode side : PathFinder::GetStandInCellCandidates(block, grid)) {
            PathFinderDebug debug;
            std::optional<Path> path = PathFinder::FindPath(start, side, grid, debug);
            // The strict comparison keeps the earlier side among equals. If no side is free or
            // reachable, expected stays empty and the dig must find no path either.
            if (path && (!expected || path->size() < expected->size()))
                expected = std::move(path);
        }
        PathFinderDebug debug;
        EXPECT_EQ(PathFinder::GetPathToDigInCell(start, block, grid, debug), expected) << "trial " << trial;
    }
}

} // namespace
} // namespace Stonefray
