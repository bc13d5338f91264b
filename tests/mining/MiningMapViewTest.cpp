#include "mining/MiningMapView.h"

#include "data/ServerClock.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "mining/MineCamera.h"
#include "mining/MineScreens.h"
#include "mining/MiningAvatar.h"
#include "mining/MiningMap.h"
#include "support/ScriptedBackend.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"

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

TEST_F(MiningMapViewTest, TheLadderShowsOnceItsCellIsFoundAndNoBlockIsDrawnAroundIt) {
    GameObject& ladder = Ref(MiningMap::Instance()->Ladder())->Owner();
    const GridNode cell = Model().LadderCell();
    ASSERT_FALSE(View().IsCellFound(cell.x, cell.z)) << "the ladder lies beyond the explored floor";
    EXPECT_FALSE(ladder.ActiveSelf());

    // Everything explored, and the camera over the ladder.
    MiningMapView::DebugRevealMine = true;
    View().RefreshCellView(cell.x, cell.z);
    m_root->Find("World/Rig/Camera")
        ->GetComponent<TapDragCamera>()
        ->MoveToFocusPosition(View().GetCellWorldPosition(cell.x, cell.z));
    Step(120);
    MiningMapView::DebugRevealMine = false;
    EXPECT_TRUE(ladder.ActiveSelf());
    std::vector<std::string> atLadder;
    for (const MiningMapCell* shown : Scenes::FindAll<MiningMapCell>())
        if (shown->CellX == cell.x && shown->CellZ == cell.z)
            atLadder.push_back(shown->Owner().Name());
    EXPECT_FALSE(atLadder.empty()) << "the ladder's cell is in view, on its ground tile";
    EXPECT_TRUE(std::ranges::none_of(atLadder, [](const std::string& name) { return name.ends_with("Block"); }))
        << testing::PrintToString(atLadder);
}

TEST_F(MiningMapViewTest, ARefusalNearTheEdgeOfThePictureSlidesInToBeReadWhole) {
    const Camera& camera = *Ref(Camera::Main());
    const float width = camera.CurrentView().pixels.x;
    const auto screenX = [&](Vector3 world) { return camera.WorldToScreenPoint(world).x; };
    const GridNode entry = Model().GetLastDugBlock();
    int edge = entry.x;
    while (edge + 1 < Model().WidthCells() && screenX(View().GetCellWorldPosition(edge + 1, entry.z)) < width)
        ++edge;
    ASSERT_GT(screenX(View().GetCellWorldPosition(edge, entry.z)), width * 0.8f) << "a cell near the right edge";

    for (const int x : {entry.x, edge}) {
        View().ShowCannotDigFeedback(x, entry.z, "Cannot dig here");
        const auto indicators = Scenes::FindAll<MiningRewardIndicator>();
        ASSERT_FALSE(indicators.empty());
        const float cell = screenX(View().GetCellWorldPosition(x, entry.z));
        const float shown = screenX(indicators.back()->Owner().Position());
        if (x == entry.x)
            EXPECT_NEAR(shown, cell, 1) << "in the middle it stays over its cell";
        else
            EXPECT_LT(shown, cell - 20) << "at the edge it slides in";
        indicators.back()->Recycle();
    }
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

namespace Stonefray {
namespace {

/// A cave of open floor, so that the ladder can be walked to, with the next level's popup and an error popup.
class MineLadderTest : public ScriptedBackendTest {
protected:
    MineLadderTest() {
        m_root = &Spawn(R"(
RegisterChildScreens:
/ErrorMessagePopup: {inherits: UI/ErrorMessagePopup}
/MineNextLevelPopup: {inherits: Frontend/MineNextLevelPopup}
/MineScreen:
  /Transition: {active: false, MineTransition: {FadeInTime: 0.3, FadeOutTime: 0.3}}
  /Body:
    /Picture: {MineSurface: }
/World: {inherits: Mining/World})");
        Step();
        Apply(R"({"playerMiningMap": {"width": 30, "depth": 40, "base_seed": 99, "expiry": 4102444800000,
                  "mined_blocks": [3], "block_types": {"0": {"spawn_chance": 100, "stamina_cost": 1}}}})");
        Step(3);
    }

    MiningMapView& View() const { return *Ref(m_root->Find("World/Map")->GetComponent<MiningMapView>()); }
    MineTransition& Transition() const {
        return *Ref(m_root->Find("MineScreen/Transition")->GetComponent<MineTransition>());
    }
    MineNextLevelPopup& Popup() const {
        return *Ref(m_root->Find("MineNextLevelPopup")->GetComponent<MineNextLevelPopup>());
    }
    /// Walks to the ladder and says yes, up to the request for the next level.
    void ClimbDown() {
        const MineLadder& ladder = *MiningMap::Instance()->Ladder();
        View().PlayerActivatedLadder(ladder.CellX, ladder.CellZ);
        ASSERT_TRUE(View().IsDigging()) << "the ladder can be reached";
        ASSERT_TRUE(StepUntil([&] { return Popup().Owner().IsActive(); }));
        EXPECT_FALSE(View().IsDigging());
        Advance(0.5f);
        Popup().UI_Yes();
        ASSERT_TRUE(StepUntil([&] { return !sent.empty(); }));
        EXPECT_EQ(sent.at(0).request.Body()["eventKey"], "NextMineLevel");
        EXPECT_TRUE(Transition().Covering());
    }

    GameObject* m_root = nullptr;
};

TEST_F(MineLadderTest, TheNextLevelIsAskedForOnceTheScreenIsCoveredAndUncoversWithTheNewMap) {
    ClimbDown();
    Succeed(R"({"playerMiningMap": {"width": 30, "depth": 40, "base_seed": 5, "expiry": 4102444800000,
                "mined_blocks": [4], "block_types": {"0": {"spawn_chance": 100, "stamina_cost": 1}}},
                "playerDetails": {"mine_level": 1}})");
    EXPECT_EQ(MiningMap::Instance()->Model().MapSeed(), 5);
    ASSERT_TRUE(StepUntil([&] { return !Transition().Owner().ActiveSelf(); }, 2));
    EXPECT_EQ(View().GetCellCoordForWorldPosition(Scenes::Find<MiningAvatar>()->Owner().Position()), (GridNode{4, 0}));
}

TEST_F(MineLadderTest, ARefusalThatThePlayerHasReadUncoversTheMineAsItWas) {
    ClimbDown();
    Answer(R"({"@class": ".LogEventResponse", "error": {"code": 8007, "message": "Not yet"}})");
    auto* popup = ScreenRegistry::Instance()->GetScreen<ErrorMessagePopupController>();
    ASSERT_TRUE(
        StepUntil([&] { return popup->Owner().IsActive() && !popup->GetComponent<MenuScreen>()->IsAnimating(); }));
    EXPECT_TRUE(Transition().Covering()) << "until the player has read why";
    popup->GetComponent<MenuScreen>()->UI_Close();
    ASSERT_TRUE(StepUntil([&] { return !Transition().Owner().ActiveSelf(); }, 3));
    EXPECT_EQ(MiningMap::Instance()->Model().MapSeed(), 99);
}

} // namespace
} // namespace Stonefray
