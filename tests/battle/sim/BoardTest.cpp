/*
 * Checks the board directly, without playing a match: where its cells lie, who owns them, where
 * blocks may go, when full lines are reported and which boxes touch. The fixture adds its
 * templates and clears two rules before Load, so the match starts with them in place. Blocks go
 * through the board's own spawn call, and their effects can be checked at once. Spawned boxes and
 * fog are checked after a frame has run, and so is their removal.
 */
#include "battle/sim/board/FixedCollider.h"
#include "battle/units/blocks/Block.h"
#include "data/constants/Cards.h"
#include "engine/core/Resources.h"
#include "support/MatchTest.h"

#include <unordered_set>

namespace Stonefray {
namespace {

using namespace testing;
using Coord = GameBoard::CellCoord;

// The height comes last because most tests lie on the ground. Coordinates are parsed from text
// straight into fixed point, so edge values such as 0.99 take no detour through a float. The text
// must be a valid number, as the parse result is dereferenced unchecked.
FixVector3 At(std::string_view x, std::string_view z, std::string_view y = "0") {
    return {*Fixed64::Parse(x), *Fixed64::Parse(y), *Fixed64::Parse(z)};
}

class BoardTest : public MatchTest {
public:
    BoardTest() {
        AddContent("resources/Box.yaml",
                   "{FixedTransform: , FixedBoxCollider: {HalfWidth: 0.5, HalfDepth: 0.5, HalfHeight: 0.5}}");
        AddContent("resources/Fog.yaml", "{FixedTransform: , CellAttributeComponent: DisablePlacingAnythingInCell}");
        Rules().brick_ability_upgrade.reset();
        Rules().brick_ability_earthquake.reset();
        Load();
    }

    // Checks for full lines straight after the spawn, so a line that this block completes has been
    // reported by the time Place returns.
    static Block* Place(int player, int x, int z) {
        Block* block = Board().SpawnBlock({Constants::NormalBlockId, 1}, 0, x, z, player)->GetComponent<Block>();
        Board().CheckFullLines(player);
        return block;
    }
    static Ref<FixedBoxCollider> Box(const FixVector3& position) {
        return Sim().Spawn(Ref(Resources::Load<FixedBoxCollider>("Box")), position);
    }
};

TEST_F(BoardTest, CellsLieWhereTheirCoordinatesSay) {
    // Cells are one unit wide and the 10 by 14 board is centred on the origin, so a centre lies at
    // x - 4.5, z - 6.5. The origin itself falls in cell (5, 7), and x = -5.01 is just past the
    // left edge at -5.
    EXPECT_EQ(Board().GetCell(0, 0)->Position(), At("-4.5", "-6.5"));
    EXPECT_EQ(Board().GetCell(9, 13)->Position(), At("4.5", "6.5"));
    EXPECT_EQ(Board().GetCellCoordForPosition(At("0", "0")), (Coord{5, 7}));
    EXPECT_EQ(Board().GetCellForPosition(At("-5.01", "0")), nullptr);
    EXPECT_EQ(Board().SnapPositionToGrid(At("-0.1", "2.9"), GameBoard::SnapToGridOptions::ToCellCentre),
              At("-0.5", "2.5"));
    // The area is cut off at the board's edge: columns 0 and 1 by rows 0 to 2 leave 6 cells of 9.
    EXPECT_THAT(Board().GetCellsInArea(0, 1, 1), SizeIs(6));

    std::string owners;
    // Owner -1, 0 or 1 picks '-', '0' or '1', so the string shows six rows for each player and two
    // in the middle that belong to neither.
    for (int z = 0; z < Board().TotalRows(); ++z)
        owners += "-01"[Board().GetCell(2, z)->m_OwnerPlayerIndex + 1];
    EXPECT_EQ(owners, "000000--111111");

    // A cell holds its lower edge but not its upper one, so x = 1 is already outside cell 5. The
    // last row is narrower than its place on the grid: its near edge lies between 6.44 and 6.46,
    // not at 6.
    EXPECT_TRUE(Board().GetCell(5, 7)->Contains(At("0.99", "0.01")));
    EXPECT_FALSE(Board().GetCell(5, 7)->Contains(At("1", "0.5")));
    EXPECT_FALSE(Board().GetCell(5, 13)->Contains(At("0.5", "6.44")));
    EXPECT_TRUE(Board().GetCell(5, 13)->Contains(At("0.5", "6.46")));
}

TEST_F(BoardTest, PlacementsAreClampedToASideAndMirroredForTheSecondPlayer) {
    using enum GameBoard::PositionClampType;
    const std::tuple<GameBoard::PositionClampType, bool, int, int> cases[] = {{ClampToPlayerSide, false, 1, 3},
                                                                              {ClampToPlayerSide, true, 10, 12},
                                                                              {ClampToEnemySide, false, 9, 11},
                                                                              {NoClamp, true, 2, 12}};
    // Left and Right always give columns 0 + 1 to 9 - 3. Top and Bottom swap when flipped: the
    // first player's rows 0 to 5 become 1 to 3, the second's rows 8 to 13 become 10 to 12.
    const GameBoard::PlacementBorders borders{.Left = 1, .Right = 3, .Top = 2, .Bottom = 1};
    for (const auto& [type, flipped, lowest, highest] : cases) {
        EXPECT_EQ(Board().GetClampPositionCell({-99, 0, -99}, type, flipped, borders), Board().GetCell(1, lowest));
        EXPECT_EQ(Board().GetClampPositionCell({99, 0, 99}, type, flipped, borders), Board().GetCell(6, highest));
    }
}

TEST_F(BoardTest, ALineIsReportedOnceUntilItIsBroken) {
    int rows = 0, columns = 0;
    Board().OnRowCompleted.Add(this, [&](int, const GameBoard::Cells& cells) { rows += cells.size() == 10; });
    Board().OnColumnCompleted.Add(this, [&](int, const GameBoard::Cells& cells) { columns += cells.size() == 6; });
    for (int x = 0; x < 10; ++x)
        Place(1, x, 8);
    for (int z = 9; z <= 12; ++z)
        Place(1, 0, z);
    // Row 8 is still full here, so a further check must not report it again. Column 0 has five of
    // its six cells, 8 to 12.
    Board().CheckFullLines(2);
    EXPECT_EQ(std::pair(rows, columns), std::pair(1, 0)) << "a column includes its wall cell";
    Place(1, 0, 13);
    EXPECT_EQ(std::pair(rows, columns), std::pair(1, 1));

    // Breaking the row makes it reportable again, so refilling the gap counts a second time.
    // Column 4 holds one block and adds nothing.
    Board().DestroyBlock(Board().GetCell(4, 8)->m_Block, false, false);
    Place(1, 4, 8);
    EXPECT_EQ(std::pair(rows, columns), std::pair(2, 1));
}

TEST_F(BoardTest, RemovingAReplacedBlockLeavesItsSuccessor) {
    Block* older = Place(0, 2, 2);
    Block* newer = Place(0, 2, 2);
    // The cell already refers to the newer block, so destroying the older one must not empty it.
    Board().DestroyBlock(older, false, false);
    EXPECT_EQ(Board().GetCell(2, 2)->m_Block.Get(), newer);
}

TEST_F(BoardTest, BlocksGoOnlyOnOnesOwnFreeCells) {
    const auto allowed = [](int x, int z) { return Board().CanPlaceBlockInCell(Board().GetCell(x, z), 0); };
    Place(0, 1, 1);
    GameObject* fog = Sim().Spawn(Resources::Load<GameObject>("Fog"), Board().GetCell(2, 1)->Position());
    RunFrames(1);
    EXPECT_TRUE(allowed(0, 0));
    // In turn: occupied, under fog, in the neutral middle, on the opponent's side and off the
    // board.
    EXPECT_FALSE(allowed(1, 1) || allowed(2, 1) || allowed(0, 6) || allowed(0, 8) || allowed(-1, 1));
    Sim().Destroy(fog);
    RunFrames(1);
    EXPECT_TRUE(allowed(2, 1));
}

TEST_F(BoardTest, BoxesThatTouchAreContactsOnceEach) {
    // Boxes are one unit wide. The first two share a face at x = 0.75, which counts as contact;
    // the other two miss the centre box by 0.01, one sideways and one in height.
    const auto centre = Box(At("0.25", "0.25")), touching = Box(At("1.25", "0.25"));
    const auto apart = Box(At("-0.76", "0.25")), above = Box(At("0.25", "0.25", "1.01"));
    RunFrames(1);
    ASSERT_THAT(centre->Contacts(), SizeIs(1));
    EXPECT_EQ(centre->Contacts()[0].m_Collider.Id(), touching.Id());
    // The box spans -0.25 to 0.75 both ways, so it straddles columns 4 and 5 and rows 6 and 7.
    EXPECT_THAT(centre->CurrentCells(), SizeIs(4));

    // The largest coordinate must simply leave the box in no cell, without wrapping back onto the
    // board.
    touching->FixedTransform().m_Position = {Fixed64::MaxValue, 0, 0};
    Sim().Destroy(&centre->Owner());
    RunFrames(1);
    EXPECT_THAT(touching->CurrentCells(), IsEmpty());
    ASSERT_THAT(Board().GetCell(5, 7)->m_Objects, SizeIs(1));
    EXPECT_EQ(Board().GetCell(5, 7)->m_Objects[0].Id(), above.Id());
    EXPECT_THAT(apart->Contacts(), IsEmpty());
}

// A pair is ordered: as a key, one order does not stand for the other, though both fall in the same bucket.
TEST_F(BoardTest, APairOfCollidersIsAKeyOfItsOwnInEachOrder) {
    const Ref<IFixedCollider> a = Box(At("0", "0")), b = Box(At("1", "0"));
    const CollisionPair ab{a, b}, ba{b, a};
    EXPECT_EQ(ab, (CollisionPair{a, b}));
    EXPECT_NE(ab, ba);
    EXPECT_NE(ab, (CollisionPair{a, a}));
    EXPECT_EQ(std::hash<CollisionPair>{}(ab), std::hash<CollisionPair>{}(ba));

    std::unordered_set<CollisionPair> pairs{ab, ba, CollisionPair{a, b}};
    EXPECT_THAT(pairs, SizeIs(2));
    // Hash and equality must not depend on the collider being alive, or a stored pair could no
    // longer be found once one side is destroyed.
    Sim().Destroy(&a->Owner());
    RunFrames(1);
    EXPECT_TRUE(pairs.contains(ab)) << "a pair keeps naming a collider that has gone";
}

} // namespace
} // namespace Stonefray
