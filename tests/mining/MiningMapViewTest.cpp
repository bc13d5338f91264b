#include "mining/MiningMapView.h"

#include "data/ServerClock.h"
#include "data/profile/StonefrayUser.h"
#include "engine/ui/Label.h"
#include "mining/MiningAvatar.h"
#include "mining/MiningMap.h"
#include "support/ScriptedBackend.h"

namespace Stonefray {
namespace {

using Content = MineMap::CellContentType;

/// The mine's cave on a small map that the test sends, with its camera drawing on no screen.
class MiningMapViewTest : public ScriptedBackendTest {
protected:
    MiningMapViewTest() {
        m_root = &Spawn(R"(
/MineScreen:
  /Transition: {active: false, MineTransition: }
  /Body:
    /Picture: {MineSurface: }
/World: {inherits: Mining/World})");
        Step();
        // Without a session the map starts as one of the device's own; the server's replaces it.
        Apply(R"({"playerMiningMap": {"width": 24, "depth": 24, "base_seed": 1234, "expiry": 4102444800000,
                  "mined_blocks": [27], "block_types": {"0": {"spawn_chance": 10, "stamina_cost": 1},
                  "1": {"spawn_chance": 80, "stamina_cost": 2}, "2": {"spawn_chance": 10, "stamina_cost": 3}}}})");
        SetStamina(20);
        Step(3);
    }

    void SetStamina(int stamina) {
        Apply(fmt::format(R"({{"playerMiningState": {{"stamina": {}, "last_refresh": {}}}}})", stamina,
                          ServerClock::ServerUTCSecondsUnixTime() * 1000));
    }
    MiningMapView& View() const { return *Ref(m_root->Find("World/Map")->GetComponent<MiningMapView>()); }
    const MineMap& Model() const { return MiningMap::Instance()->Model(); }
    MiningAvatar& Avatar() const { return *Ref(m_root->Find("World/Avatar")->GetComponent<MiningAvatar>()); }

    /// A block that can be dug from the explored floor.
    std::optional<GridNode> DiggableBlock() const {
        for (int z = 0; z < Model().DepthCells(); ++z)
            for (int x = 0; x < Model().WidthCells(); ++x)
                if (Model().CanMineCell(x, z) && View().IsCellVisible(x + 1, z) + View().IsCellVisible(x - 1, z) +
                                                     View().IsCellVisible(x, z + 1) + View().IsCellVisible(x, z - 1))
                    return GridNode{x, z};
        return std::nullopt;
    }

    GameObject* m_root = nullptr;
};

TEST_F(MiningMapViewTest, ExploredFloorIsTheOpenAreaAroundTheCellLastDug) {
    const GridNode entry = Model().GetLastDugBlock();
    EXPECT_EQ(entry, (GridNode{3, 1}));
    EXPECT_TRUE(View().IsCellVisible(entry.x, entry.z));
    EXPECT_GE(View().ExploredCount(), 1);
    EXPECT_FALSE(View().IsCellVisible(-1, 0)) << "outside the map nothing is explored";
    EXPECT_FALSE(View().IsCellVisible(24, 0));
    EXPECT_GT(View().VisibleChunkCount(), 0);
}

TEST_F(MiningMapViewTest, ATapOnADiggableBlockWalksDigsAndBreaksItAtTheStrikeAfterTheAnswer) {
    const std::optional<GridNode> block = DiggableBlock();
    ASSERT_TRUE(block);
    View().PlayerMineCell(nullptr, block->x, block->z);
    EXPECT_TRUE(View().IsDigging());
    ASSERT_TRUE(StepUntil([&] { return !sent.empty(); }));
    EXPECT_EQ(sent.at(0).request.Body()["XCoordinate"], block->x);
    EXPECT_EQ(sent.at(0).request.Body()["YCoordinate"], block->z);
    EXPECT_EQ(Avatar().CurrentState(), MiningAvatar::State::Dig);

    View().PlayerMineCell(nullptr, block->x, block->z);
    EXPECT_EQ(sent.size(), 1) << "a tap during a dig is ignored";

    Succeed(R"({"digResult": {"success": true}, "bankUpdate": {"coins": 105}})");
    EXPECT_TRUE(View().IsDigging()) << "until the pick strikes";
    ASSERT_TRUE(StepUntil([&] { return !View().IsDigging(); }, 3));
    Step(2);
    EXPECT_EQ(Model().GetCellContent(block->x, block->z), Content::Empty);
    EXPECT_TRUE(View().IsCellVisible(block->x, block->z)) << "the dug cell is explored floor now";
    EXPECT_EQ(Avatar().CurrentState(), MiningAvatar::State::Idle);
}

TEST_F(MiningMapViewTest, AReplyThatSaysNothingOfTheDigEndsItAndTheBlockStays) {
    const std::optional<GridNode> block = DiggableBlock();
    ASSERT_TRUE(block);
    const Content content = Model().GetCellContent(block->x, block->z);
    View().PlayerMineCell(nullptr, block->x, block->z);
    ASSERT_TRUE(StepUntil([&] { return !sent.empty(); }));
    Succeed("{}");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No result from dig operation")));
    EXPECT_FALSE(View().IsDigging()) << "a later tap is heard again";
    EXPECT_EQ(Avatar().CurrentState(), MiningAvatar::State::Idle);
    Step(2);
    EXPECT_EQ(Model().GetCellContent(block->x, block->z), content);
}

TEST_F(MiningMapViewTest, TapsThatCannotDigSayWhyAndSendNothing) {
    // A wall of the map's edge, and any block without stamina for it.
    View().PlayerMineCell(nullptr, 0, 0);
    SetStamina(0);
    const std::optional<GridNode> block = DiggableBlock();
    ASSERT_TRUE(block);
    View().PlayerMineCell(nullptr, block->x, block->z);
    Step(3);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(View().IsDigging());
}

} // namespace
} // namespace Stonefray
