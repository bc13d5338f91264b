/*
 * Checks how a mine is made from a seed: drawing lines and discs, running the cave automaton,
 * joining the islands, and reading the finished MineMap and its text form. Small grids come from
 * rows of text, larger ones from CaveGenerator with fixed seeds. The MineMap tests fill a
 * MiningMapDetails, pass it to OnMapChanged and then query the map, which goes on reading those
 * details, so they must outlive it.
 */
#include "data/mine/MineMap.h"
#include "data/mine/CaveGenerator.h"
#include "data/mine/IslandConnector.h"
#include "data/mine/MapUtils.h"
#include "data/mine/MineMapText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Stonefray {
namespace {

using namespace MapGenerator;
using Content = MineMap::CellContentType;

/// A grid from rows of text, z = 0 first: '#' occupied.
Map Grid(std::initializer_list<std::string_view> rows) {
    // The first row sets the width, so the list must not be empty and no later row may be shorter,
    // or the loop would read past its end.
    Map map(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()));
    int z = 0;
    for (const std::string_view row : rows) {
        for (int x = 0; x < map.Width(); ++x)
            map.SetCellOccupied(x, z, row[static_cast<std::size_t>(x)] == '#');
        ++z;
    }
    return map;
}

// Cells come back with z in the outer loop, so expected lists must be written row by row,
// whichever way a line was drawn.
std::vector<GridNode> SetCells(const Map& map) {
    std::vector<GridNode> cells;
    for (int z = 0; z < map.Depth(); ++z)
        for (int x = 0; x < map.Width(); ++x)
            if (map.IsCellOccupied(x, z))
                cells.push_back({x, z});
    return cells;
}

// Each block id maps to its weight in the roll and the stamina it costs; the default weights add
// up to 100. Mined cells are indices, x + z * width, and their order matters because the last one
// counts as the latest dig.
MiningMapDetails Details(int width, int depth, int seed, std::vector<int> mined,
                         OrderedMap<int, MiningBlock> blocks = {
                             {0, {60, 1}}, {1, {25, 2}}, {2, {10, 3}}, {3, {5, 5}}}) {
    MiningMapDetails details(width, depth, {});
    details.m_BaseSeed = seed;
    // This copy has to come before the next line moves the vector's contents away.
    details.m_MinedCells = {mined.begin(), mined.end()};
    details.m_MinedCellsArray = std::move(mined);
    details.m_BlockTypes = std::move(blocks);
    return details;
}

// The recursion that the flood fill's stack stands in for, as the order of each island's cells is part of the map.
void RecursiveFill(int x, int z, std::vector<unsigned char>& visited, const Map& map, std::vector<int>& cells) {
    // The loop itself takes the z + 1 direction, after left, right and z - 1 have recursed. There
    // is no bounds check here: IsCellOccupied must answer true past the edge, and it is asked
    // first so that visited is not indexed with such a cell.
    while (!map.IsCellOccupied(x, z) && !visited[static_cast<std::size_t>(x + z * map.Width())]) {
        visited[static_cast<std::size_t>(x + z * map.Width())] = 1;
        cells.push_back(x + z * map.Width());
        RecursiveFill(x - 1, z, visited, map, cells);
        RecursiveFill(x + 1, z, visited, map, cells);
        RecursiveFill(x, z - 1, visited, map, cells);
        ++z;
    }
}

// A line moves along one axis at a time, so (0,0) to (3,1) takes 3 + 1 = 4 steps and covers 5
// cells, each sharing a side with the next.
TEST(MineGenerator, LinesStepCellByCellAndSendTiesDownTheZSteps) {
    const struct {
        GridNode from, to;
        std::vector<GridNode> cells;
    } cases[] = {
        {{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}}},
        {{2, 5}, {2, 1}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
        {{4, 0}, {0, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        // A tie at each diagonal step goes to z first.
        {{0, 0}, {2, 2}, {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}}},
        {{3, 3}, {3, 3}, {{3, 3}}},
        // Cells past the edge are skipped, not wrapped.
        {{-2, 0}, {1, 0}, {{0, 0}, {1, 0}}},
    };
    for (const auto& [from, to, cells] : cases) {
        Map map(6, 6);
        MapUtils::DrawLine(from.x, from.z, to.x, to.z, true, map);
        EXPECT_EQ(SetCells(map), cells) << from.x << "," << from.z << " to " << to.x << "," << to.z;
    }
}

TEST(MineGenerator, CirclesKeepTheCellsWithinTheirRadius) {
    // The counts match the cells with dx * dx + dz * dz at most radius * radius. Around (5,5) a
    // radius of 4 reaches 1 to 9, so this map cuts nothing off.
    for (const auto& [radius, cells] : {std::pair{0, 1}, {1, 5}, {2, 13}, {4, 49}}) {
        Map map(11, 11);
        MapUtils::DrawCircle(5, 5, radius, map, true);
        EXPECT_EQ(map.OccupiedCount(), cells) << radius;
    }
    Map corner(3, 3);
    MapUtils::DrawCircle(0, 0, 2, corner, true);
    EXPECT_EQ(corner.OccupiedCount(), 6);
}

TEST(MineGenerator, TheAutomatonCountsTheOutsideAsRock) {
    for (const int seed : {1, 2, 99, -5})
        EXPECT_TRUE(CaveGenerator().Generate(seed, 1, 1).IsCellOccupied(0, 0)) << seed;
    // The cell itself is not counted: (0,0) is rock but gets 5, all from outside. (1,0) gets 3
    // from outside and 1 from (0,0).
    const Map map = Grid({"#..", "...", "..#"});
    const std::pair<GridNode, int> counts[] = {{{1, 1}, 2}, {{0, 0}, 5}, {{2, 0}, 5}, {{1, 0}, 4}};
    for (const auto& [cell, alive] : counts)
        EXPECT_EQ(CaveGenerator::CountAliveNeighbours(cell.x, cell.z, map), alive) << cell.x << "," << cell.z;
}

// Each step keeps rock with at least 3 rock neighbours and fills floor that has more than 4, edges and inside alike.
TEST(MineGenerator, EachStepFollowsTheLimitsToTheEdge) {
    for (const auto& [width, depth] : {std::pair{23, 17}, {1, 9}, {2, 2}}) {
        CaveGenerator generator;
        // With the same seed both calls start from the same draw, so the map of 0 steps is the
        // exact input of the single step. A step must therefore count in the old map while it
        // writes a new one, as changes made in place would alter later counts.
        const Map before = generator.GenerateMap({.Seed = 4, .Width = width, .Depth = depth, .NumberOfSteps = 0});
        const Map after = generator.GenerateMap({.Seed = 4, .Width = width, .Depth = depth, .NumberOfSteps = 1});
        for (int x = 0; x < width; ++x)
            for (int z = 0; z < depth; ++z) {
                const int alive = CaveGenerator::CountAliveNeighbours(x, z, before);
                EXPECT_EQ(after.IsCellOccupied(x, z), before.IsCellOccupied(x, z) ? alive >= 3 : alive > 4)
                    << width << "x" << depth << " at " << x << "," << z;
            }
    }
}

// The generator's draws are never negative, so fewer than half of all cells start as rock, not more.
TEST(MineGenerator, AboutFortyFivePercentOfCellsStartAsRock) {
    const Map map = CaveGenerator().GenerateMap({.Seed = 12, .Width = 300, .Depth = 300, .NumberOfSteps = 0});
    EXPECT_NEAR(map.OccupiedCount() / 90000.0, 0.45, 0.01);
}

TEST(MineGenerator, IslandsFillInTheirOwnOrderAndSortSmallestFirst) {
    const Map walls = CaveGenerator().Generate(31, 40, 30);
    std::vector<unsigned char> visited(40 * 30);
    std::vector<int> expected;
    for (int x = 0; x < 40; ++x)
        for (int z = 0; z < 30; ++z)
            RecursiveFill(x, z, visited, walls, expected);
    std::vector<int> found;
    std::size_t previous = 0;
    for (const IslandConnector::Island& island : IslandConnector::GetIslands(walls)) {
        EXPECT_GE(island.Cells.size(), previous);
        previous = island.Cells.size();
        found.insert(found.end(), island.Cells.begin(), island.Cells.end());
    }
    // Islands arrive by size while expected follows the scan, so both are sorted; this compares
    // which cells were found and that none is repeated.
    std::vector<int> sortedFound = found, sortedExpected = expected;
    std::ranges::sort(sortedFound);
    std::ranges::sort(sortedExpected);
    EXPECT_EQ(sortedFound, sortedExpected);

    // Within an island the order is the recursion's; between islands of one size, the order of discovery.
    const Map ties = Grid({".#.#..", "##.###", ".#####"});
    // At width 6, index 12 is (0,2) and 8 is (2,1). Two islands tie at one cell and two at two
    // cells, so the sort by size has to be stable.
    const auto islands = IslandConnector::GetIslands(ties);
    std::vector<std::vector<int>> cells;
    for (const auto& island : islands)
        cells.push_back(island.Cells);
    EXPECT_EQ(cells, (std::vector<std::vector<int>>{{0}, {12}, {2, 8}, {4, 5}}));
}

TEST(MineGenerator, OneIslandGetsNoCorridorAndManyAreAllJoined) {
    Map single = Grid({"#..#", "#..#"});
    const Map before = single;
    IslandConnector::ConnectIslands(5, IslandConnector::GetIslands(single), single);
    EXPECT_EQ(single, before);

    Map walls = CaveGenerator().Generate(77, 60, 40);
    // With only two islands a single corridor would pass for joining them all, so the seed must
    // give at least three.
    ASSERT_GT(IslandConnector::GetIslands(walls).size(), 2u);
    IslandConnector::ConnectIslands(77, IslandConnector::GetIslands(walls), walls);
    EXPECT_EQ(IslandConnector::GetIslands(walls).size(), 1u);
}

TEST(MineMap, TheLadderIsJoinedToTheEntryWhateverTheSeed) {
    for (int seed = 1; seed <= 300; ++seed) {
        const MiningMapDetails details = Details(32, 48, seed * 7919, {3});
        MineMap map;
        map.OnMapChanged(details);
        const MineMap::GridNode ladder = map.LadderCell();
        // 48 / 4 * 3 = 36, so the ladder must stand in the last quarter of the rows.
        ASSERT_GE(ladder.z, 48 / 4 * 3) << seed;
        ASSERT_FALSE(map.IsSolidWall(ladder.x, ladder.z)) << seed;
        ASSERT_FALSE(map.IsSolidWall(3, 0)) << seed;
        ASSERT_EQ(IslandConnector::GetIslands(map.WallMap()).size(), 1u) << seed;
    }
}

TEST(MineMap, ContentComesFromTheDieIndexAsABlockId) {
    // One weight carries the die: index `hot` of `count` types, keyed as given.
    const auto contentOf = [](OrderedMap<int, MiningBlock> blocks) {
        const MiningMapDetails details = Details(8, 8, 3, {0}, std::move(blocks));
        MineMap map;
        map.OnMapChanged(details);
        return map.GetOriginalCellContent(2, 2);
    };
    const auto hot = [](std::vector<int> keys, std::size_t hotIndex) {
        OrderedMap<int, MiningBlock> blocks;
        for (std::size_t i = 0; i < keys.size(); ++i)
            blocks.Set(keys[i], {i == hotIndex ? 1 : 0, 1});
        return blocks;
    };
    // The position in the table decides, not the key found there: with keys 9, 2, 1 and the weight
    // at position 2, the content is block id 2, Gold, although that position holds key 1, the id
    // of Dirt.
    const std::pair<OrderedMap<int, MiningBlock>, Content> cases[] = {
        {hot({0, 1, 2, 3}, 0), Content::Empty},
        {hot({9, 2, 1}, 2), Content::Gold},
        {hot({4, 3, 2}, 1), Content::Dirt},
        {hot({0, 1, 2, 3, 4, 5, 6}, 6), Content::NotVisible},
        {hot({0, 1, 2, 3, 4, 5, 6, 7}, 7), Content::OutOfBounds},
        {hot({0, 1, 2, 3, 4, 5, 6, 7, 8}, 8), Content::Empty},
        // Chances that add up to nothing roll the first index rather than divide by zero.
        {{{2, {0, 1}}, {5, {0, 1}}}, Content::Dirt},
        {{{0, {0, 1}}}, Content::Empty},
        {{}, Content::Dirt},
    };
    for (const auto& [blocks, content] : cases)
        EXPECT_EQ(contentOf(blocks), content) << testing::PrintToString(blocks.Keys());
}

TEST(MineMap, ContentDependsOnlyOnTheWrappingSumOfCellAndSeed) {
    // Cell x + 1 with seed 1000 and cell x with seed 1001 give the same sum, so they must hold the
    // same content. In the second pair INT32_MAX + 1 has to wrap to INT32_MIN, which plain signed
    // addition does not promise.
    const MiningMapDetails a = Details(20, 20, 1000, {0}), b = Details(20, 20, 1001, {0});
    const MiningMapDetails wrapped = Details(20, 20, INT32_MAX, {0}), c = Details(20, 20, INT32_MIN, {0});
    MineMap first, second, third, fourth;
    first.OnMapChanged(a);
    second.OnMapChanged(b);
    third.OnMapChanged(wrapped);
    fourth.OnMapChanged(c);
    for (int x = 0; x < 19; ++x) {
        EXPECT_EQ(first.GetOriginalCellContent(x + 1, 4), second.GetOriginalCellContent(x, 4));
        EXPECT_EQ(third.GetOriginalCellContent(x + 1, 4), fourth.GetOriginalCellContent(x, 4));
    }
}

TEST(MineMap, DugCellsAreOpenAndOnlyBlocksBesideOpenFloorCanBeDug) {
    // Seed 0 is solid rock but for the entry, the ladder's disc and the corridor between them; all else is dirt.
    MiningMapDetails details = Details(40, 40, 0, {0}, {{0, {0, 1}}, {1, {1, 2}}});
    MineMap map;
    map.OnMapChanged(details);
    const auto [lx, lz] = map.LadderCell();
    // The cell diagonal to the ladder has a squared distance of 1 + 1 = 2, which a disc of radius
    // 2 covers and one of radius 1 does not.
    ASSERT_GE(map.LadderRadius(), 2);
    // Towards the middle, wherever the ladder stands: its disc holds these cells.
    const int sx = lx > 0 ? -1 : 1;
    // Both digs come after OnMapChanged with no second call, yet the map must show them, since it
    // reads the caller's details. (39,0) is marked last, which makes it the last dug block.
    details.MarkMined(lx, lz);
    details.MarkMined(39, 0);
    // Undug rock reads as OutOfBounds, just like a cell outside the grid. The two dirt cells that
    // share a side with the dug ladder cell can be dug; the one touching only its corner cannot.
    const std::tuple<int, int, Content, bool> cells[] = {
        {-1, 3, Content::OutOfBounds, false}, {3, -1, Content::OutOfBounds, false},
        {40, 3, Content::OutOfBounds, false}, {3, 40, Content::OutOfBounds, false},
        {38, 0, Content::OutOfBounds, false}, {39, 0, Content::Empty, false},
        {lx, lz, Content::Empty, false},      {lx + sx, lz, Content::Dirt, true},
        {lx, lz - 1, Content::Dirt, true},    {lx + sx, lz - 1, Content::Dirt, false},
    };
    for (const auto& [x, z, content, diggable] : cells) {
        EXPECT_EQ(map.GetCellContent(x, z), content) << x << "," << z;
        EXPECT_EQ(map.CanMineCell(x, z), diggable) << x << "," << z;
    }
    EXPECT_EQ(map.GetLastDugBlock(), (MineMap::GridNode{39, 0}));
    EXPECT_EQ(map.GetRequiredStamina(Content::Dirt), 2);
    EXPECT_EQ(map.GetRequiredStamina(Content::Gold), MineMap::UnlistedStamina);
}

TEST(MineMap, MapsWithoutEntryOrWidthReadAsEmptyRatherThanFail) {
    const MiningMapDetails noEntry = Details(12, 12, 9, {});
    MineMap withoutEntry;
    withoutEntry.OnMapChanged(noEntry);
    EXPECT_EQ(withoutEntry.GetLastDugBlock(), (MineMap::GridNode{0, 0}));
    EXPECT_THAT(MineMapText::Draw(withoutEntry), testing::Not(testing::HasSubstr("@")));

    // Turning an index into x and z divides by the width, so a width of 0 needs a guard, and a
    // negative one must read as empty too.
    for (const MiningMapDetails& details : {Details(0, 12, 9, {4}), Details(-3, -3, 9, {4})}) {
        MineMap map;
        map.OnMapChanged(details);
        EXPECT_EQ(map.CellIndexToCoords(4), (MineMap::GridNode{0, 0}));
        EXPECT_EQ(map.GetCellContent(0, 0), Content::OutOfBounds);
        EXPECT_FALSE(map.CanMineCell(0, 1));
    }
    const MineMap none;
    EXPECT_EQ(none.GetCellContent(0, 0), Content::OutOfBounds);
    EXPECT_TRUE(none.IsSolidWall(0, 0));
}

TEST(MineMap, GoldenMapsStayCellForCell) {
    // A whole map depends on the random draws, on how line ties fall and on the order of islands
    // and their cells, so a change in any of these can show here while the other tests still pass.
    // The top row is z = 0, and the @ marks mined cell 3.
    const std::pair<int, std::string_view> goldens[] = {
        {7, "###@####################\n"
            "###.##############.d.###\n"
            "###..############d.d..##\n"
            "##gg..d.#######...d.g.##\n"
            "##..*dd..#####ggd....###\n"
            "#d.g.*dd..###..d*.######\n"
            "#.d.dg.dg.d*.d...#######\n"
            "#.gg.d.g.d..ggd.########\n"
            "#.....d...g#############\n"
            "#g.gH....*##############\n"
            "##*d.d.dd###############\n"
            "##...gg#################\n"},
        {-40000, "###@d.##################\n"
                 "#####....###############\n"
                 "########*gd.*###########\n"
                 "##########*..d##########\n"
                 "#########d..d.##########\n"
                 "########..ddd.##########\n"
                 "########d.g..###########\n"
                 "########.....###########\n"
                 "#########gg..###########\n"
                 "##########..############\n"
                 "#########.dd############\n"
                 "########dgH..###########\n"},
        {2026, "###@.g*############.d*##\n"
               "######ggdd.*..###..g...#\n"
               "#############gd..dd.#..#\n"
               "################.ddgddgd\n"
               "############...d..######\n"
               "######d####dd..g########\n"
               "####..g*.##..d.d########\n"
               "###d......*d....########\n"
               "###......d.*d.gd########\n"
               "##d.d.Hdgd*#d...########\n"
               "###...*.dd###d.#########\n"
               "###d....d.##############\n"},
    };
    for (const auto& [seed, golden] : goldens) {
        const MiningMapDetails details = Details(24, 12, seed, {3});
        MineMap map;
        map.OnMapChanged(details);
        EXPECT_EQ(MineMapText::Draw(map), golden) << seed;
    }
}

} // namespace
} // namespace Stonefray
