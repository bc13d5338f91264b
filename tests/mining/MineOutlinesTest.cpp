/*
 * Checks the geometry that chooses a picture for a cell from the cells around it: the corner
 * pieces along the mine's walls, and the four quarters of a shrouded cell. The surroundings come
 * in as a function of x and z, which CellsOf builds from a short list, or for a quarter as a mask
 * of neighbours, so no map is needed. Up means z + 1 in both.
 */
#include "mining/MineOutlines.h"

#include <gtest/gtest.h>

#include <set>

namespace Stonefray {
namespace {

using Piece = MiningEdges::PieceType;
using Quarter = ShroudedCell::Quarter;
using Look = ShroudedCell::Look;

/// Cells given as "x,z" pairs around the cell (5, 5).
auto CellsOf(std::set<std::pair<int, int>> cells) {
    // The lambda keeps its own copy of the set, so it outlives the temporary that the callers pass
    // in.
    return [cells](int x, int z) { return cells.contains({x, z}); };
}

TEST(MiningEdges, EachCornerPieceFollowsTheTwoWallsBesideItAndTheOneBetweenThem) {
    const struct {
        std::string_view what;
        std::set<std::pair<int, int>> walls;
        // The four run clockwise from the upper left: up-left, up-right, down-right, down-left. A
        // lone wall at (4, 5) therefore touches pieces 0 and 3. It gives StraightRight where it is
        // the first of the corner's two sides, going clockwise, and StraightLeft where it is the
        // second.
        std::array<Piece, 4> pieces;
    } cases[] = {
        {"walls all round",
         {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}},
         {Piece::InnerCorner, Piece::InnerCorner, Piece::InnerCorner, Piece::InnerCorner}},
        {"a wall only up and left, diagonally", {{4, 6}}, {Piece::OuterCorner, Piece::None, Piece::None, Piece::None}},
        {"a wall only down and right, diagonally",
         {{6, 4}},
         {Piece::None, Piece::None, Piece::OuterCorner, Piece::None}},
        {"a wall to the left", {{4, 5}}, {Piece::StraightRight, Piece::None, Piece::None, Piece::StraightLeft}},
        {"a wall above, with its corners",
         {{4, 6}, {5, 6}, {6, 6}},
         {Piece::StraightLeft, Piece::StraightRight, Piece::None, Piece::None}},
        {"open all round", {}, {Piece::None, Piece::None, Piece::None, Piece::None}},
    };
    for (const auto& [what, walls, pieces] : cases)
        for (int piece = 0; piece < 4; ++piece)
            EXPECT_EQ(MiningEdges::PieceTypeAt(piece, 5, 5, CellsOf(walls)), pieces[piece])
                << what << ", piece " << piece;
}

// One turn maps (x, y) to (y, -x), so (-1, 1) goes through (1, 1) and (1, -1) to (-1, -1) in three
// turns, and a fourth brings it back.
TEST(MiningEdges, AQuarterTurnTakesLeftToUpAndUpToRight) {
    EXPECT_EQ(MiningEdges::Rotate90({-1, 0}, 1), Vector2Int(0, 1));
    EXPECT_EQ(MiningEdges::Rotate90({0, 1}, 1), Vector2Int(1, 0));
    EXPECT_EQ(MiningEdges::Rotate90({-1, 1}, 3), Vector2Int(-1, -1));
    EXPECT_EQ(MiningEdges::Rotate90({-1, 1}, 4), Vector2Int(-1, 1));
}

TEST(ShroudedCell, EachQuarterTakesItsPictureFromItsTwoSidesAndTheCornerBetween) {
    using enum ShroudedCell::Neighbour;
    using enum ShroudedCell::Piece;
    const int all = Up | UpRight | Right | DownRight | Down | DownLeft | Left | UpLeft;
    const struct {
        Quarter quarter;
        // Only the two sides and the diagonal that the quarter itself touches count: TopRight with
        // Up | UpLeft is still a plain Edge, and diagonals alone leave an OutsideCorner. Both
        // sides without the diagonal between them give InsideCorner, and with it Solid.
        int hidden;
        Look look;
    } cases[] = {
        {Quarter::TopLeft, None, {OutsideCorner, 180}},
        {Quarter::TopRight, None, {OutsideCorner, 270}},
        {Quarter::BottomRight, None, {OutsideCorner, 0}},
        {Quarter::BottomLeft, UpLeft | DownLeft | DownRight | UpRight, {OutsideCorner, 90}},
        {Quarter::TopLeft, Up, {Edge, 90}},
        {Quarter::TopLeft, Left, {Edge, 180}},
        {Quarter::TopRight, Up | UpLeft, {Edge, 270}},
        {Quarter::TopRight, Right, {Edge, 180}},
        {Quarter::BottomRight, Right, {Edge, 0}},
        {Quarter::BottomRight, Down, {Edge, 270}},
        {Quarter::BottomLeft, Down, {Edge, 90}},
        {Quarter::BottomLeft, Left, {Edge, 0}},
        {Quarter::TopLeft, Up | Left, {InsideCorner, 180}},
        {Quarter::TopRight, Up | Right | UpLeft, {InsideCorner, 270}},
        {Quarter::BottomRight, Right | Down, {InsideCorner, 0}},
        {Quarter::BottomLeft, Down | Left, {InsideCorner, 90}},
        {Quarter::TopLeft, all, {Solid, 0}},
        {Quarter::BottomLeft, Down | Left | DownLeft, {Solid, 0}},
    };
    for (const auto& [quarter, hidden, look] : cases) {
        const Look got = ShroudedCell::QuarterLook(quarter, hidden);
        EXPECT_EQ(got.piece, look.piece) << static_cast<int>(quarter) << " with " << hidden;
        EXPECT_EQ(got.rotation, look.rotation) << static_cast<int>(quarter) << " with " << hidden;
    }
}

TEST(ShroudedCell, NeighboursAreReadClockwiseFromAbove) {
    using enum ShroudedCell::Neighbour;
    EXPECT_EQ(ShroudedCell::HiddenNeighbours(5, 5, CellsOf({{5, 6}, {6, 4}, {4, 5}})), Up | DownRight | Left);
    EXPECT_EQ(ShroudedCell::HiddenNeighbours(5, 5, CellsOf({{5, 5}})), None) << "the cell itself is not its neighbour";
}

} // namespace
} // namespace Stonefray
