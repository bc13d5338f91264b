/*
 * Runs the mine's cave from a tap to the server and back, on small maps that a scripted server
 * sends. A test calls the view as a tap would, steps frames until the request stands in sent,
 * replies with Succeed or Answer, and then looks at the map, the digger and the picture.
 * MiningMapViewTest spawns the world after a screen text that its subclasses replace to add guides
 * or a readable area; the ladder tests have a fixture and a map of their own. DebugRevealMine is a
 * static switch, so a test that sets it clears it again.
 */
#include "mining/MiningMapView.h"

#include "data/ServerClock.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/models/Mesh.h"
#include "engine/render/models/Model.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/render/models/Shape.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "mining/DiggingPick.h"
#include "mining/MineCamera.h"
#include "mining/MineGuides.h"
#include "mining/MineScreens.h"
#include "mining/MiningAvatar.h"
#include "mining/MiningInputController.h"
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
    // The least screen that these tests give the cave: a transition, a surface for the picture and
    // a readable area of no size. The text ends in a line break because the constructor appends
    // the World node to it as a line of its own.
    static constexpr const char* BareScreen = R"(
/MineScreen:
  /Transition: {active: false, MineTransition: }
  /Body:
    /Picture: {MineSurface: }
    /Readable: {RectTransform: {Size: 0}}
)";

    MiningMapViewTest() : MiningMapViewTest(BareScreen) {}
    explicit MiningMapViewTest(const std::string& screen) {
        m_root = &Spawn(screen + "/World: {inherits: Mining/World}");
        Step();
        // Without a session the map starts as one of the device's own; the server's replaces it.
        Apply(R"({"playerMiningMap": {"width": 24, "depth": 24, "base_seed": 1234, "expiry": 4102444800000,
                  "mined_blocks": [27], "block_types": {"0": {"spawn_chance": 10, "stamina_cost": 1},
                  "1": {"spawn_chance": 80, "stamina_cost": 2}, "2": {"spawn_chance": 10, "stamina_cost": 3}}}})");
        SetStamina(20);
        Step(3);
    }

    // The time of the last refresh goes out in milliseconds, hence the factor of 1000. Setting it
    // to now makes the next point a full five minutes away, which the stamina case below reads
    // back as 5m 0s.
    void SetStamina(int stamina) {
        Apply(fmt::format(R"({{"playerMiningState": {{"stamina": {}, "last_refresh": {}}}}})", stamina,
                          ServerClock::ServerUTCSecondsUnixTime() * 1000));
    }
    MiningMapView& View() const { return *Ref(m_root->Find("World/Map")->GetComponent<MiningMapView>()); }
    const MineMap& Model() const { return MiningMap::Instance()->Model(); }
    MiningAvatar& Avatar() const { return *Ref(m_root->Find("World/Avatar")->GetComponent<MiningAvatar>()); }

    /// A block that can be dug from the explored floor.
    std::optional<GridNode> DiggableBlock() const {
        // Goes row by row from (0, 0) and takes the first match, so the same map gives the same
        // block. A neighbour may lie outside the map, where IsCellVisible answers false; the sum
        // of the four is above 0 as soon as one of them is explored.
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
    // Block numbers run along the rows: 27 on a map 24 wide is 1 * 24 + 3, the cell (3, 1).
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
    // IsDigging is true from the tap on, through the walk, the request and the answer, until the
    // strike, and a second tap within that span changes nothing.
    View().PlayerMineCell(nullptr, block->x, block->z);
    EXPECT_TRUE(View().IsDigging());
    // The request leaves only after the walk: by the time it is in sent, the digger is already in
    // its Dig state.
    ASSERT_TRUE(StepUntil([&] { return !sent.empty(); }));
    EXPECT_EQ(sent.at(0).request.Body()["XCoordinate"], block->x);
    // The server's Y is the map's z.
    EXPECT_EQ(sent.at(0).request.Body()["YCoordinate"], block->z);
    EXPECT_EQ(Avatar().CurrentState(), MiningAvatar::State::Dig);

    View().PlayerMineCell(nullptr, block->x, block->z);
    EXPECT_EQ(sent.size(), 1) << "a tap during a dig is ignored";

    // The answer comes in while the pick is still swinging, so its effect is held back: the block
    // goes at the strike, which has to come within three seconds.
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
    // A reply that succeeds but holds no digResult. If the dig did not end here, the view would
    // stay in IsDigging and ignore the taps that follow.
    Succeed("{}");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No result from dig operation")));
    EXPECT_FALSE(View().IsDigging()) << "a later tap is heard again";
    EXPECT_EQ(Avatar().CurrentState(), MiningAvatar::State::Idle);
    Step(2);
    EXPECT_EQ(Model().GetCellContent(block->x, block->z), content);
}

TEST_F(MiningMapViewTest, TheLadderShowsOnceItsCellIsFoundAndNoBlockIsDrawnAroundIt) {
    // The ladder's object exists from the start and is only switched off until its cell is found.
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
    // MoveToFocusPosition glides, so the camera needs these frames to arrive and the cells there
    // to be shown.
    Step(120);
    // The switch is static and would reach into later tests, so it is cleared before the checks.
    // No ASSERT may come between setting and clearing it, since a failed one returns from the test
    // at once.
    MiningMapView::DebugRevealMine = false;
    EXPECT_TRUE(ladder.ActiveSelf());
    std::vector<std::string> atLadder;
    // More than one object can stand for the same cell, such as a ground tile and a block, so the
    // names are gathered and none of them may end in Block.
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
    // Measures in screen pixels, so that the walks below find the last cell on each side whose
    // position still falls on the picture, whatever the camera's height and angle.
    const auto screenX = [&](Vector3 world) { return camera.WorldToScreenPoint(world).x; };
    const GridNode entry = Model().GetLastDugBlock();
    int edge = entry.x;
    while (edge + 1 < Model().WidthCells() && screenX(View().GetCellWorldPosition(edge + 1, entry.z)) < width)
        ++edge;
    ASSERT_GT(screenX(View().GetCellWorldPosition(edge, entry.z)), width * 0.8f) << "a cell near the right edge";
    int leftEdge = entry.x;
    while (leftEdge > 0 && screenX(View().GetCellWorldPosition(leftEdge - 1, entry.z)) > 0)
        --leftEdge;
    ASSERT_LT(screenX(View().GetCellWorldPosition(leftEdge, entry.z)), width * 0.2f) << "a cell near the left edge";

    for (const int x : {entry.x, edge, leftEdge}) {
        View().ShowCannotDigFeedback(x, entry.z, "Cannot dig here");
        const auto indicators = Scenes::FindAll<MiningRewardIndicator>();
        ASSERT_FALSE(indicators.empty());
        // Compares the cell with its message in pixels: over the entry they agree within 1, and at
        // either side the message lies more than 20 further in.
        const float cell = screenX(View().GetCellWorldPosition(x, entry.z));
        const float shown = screenX(indicators.back()->Owner().Position());
        if (x == entry.x)
            EXPECT_NEAR(shown, cell, 1) << "in the middle it stays over its cell";
        else if (x == edge)
            EXPECT_LT(shown, cell - 20) << "at the right edge it slides in";
        else
            EXPECT_GT(shown, cell + 20) << "at the left edge it slides in";
        // Put back before the next round, so that the list then ends with that round's message.
        indicators.back()->Recycle();
    }
}

TEST_F(MiningMapViewTest, TapsThatCannotDigSayWhyAndSendNothing) {
    const std::optional<GridNode> block = DiggableBlock();
    ASSERT_TRUE(block);
    // The map has open floor of its own that is not yet joined to the digger's: the content there
    // is Empty while IsCellVisible answers false.
    std::optional<GridNode> farFloor;
    for (int z = 0; z < Model().DepthCells() && !farFloor; ++z)
        for (int x = 0; x < Model().WidthCells() && !farFloor; ++x)
            if (Model().GetCellContent(x, z) == Content::Empty && !View().IsCellVisible(x, z))
                farFloor = GridNode{x, z};
    ASSERT_TRUE(farFloor) << "open floor that the digger has not reached";
    // A block beside open floor of its own, all of it out of the digger's reach.
    std::optional<GridNode> farBlock;
    for (int z = 0; z < Model().DepthCells() && !farBlock; ++z)
        for (int x = 0; x < Model().WidthCells() && !farBlock; ++x)
            if (Model().CanMineCell(x, z) && !View().IsCellVisible(x + 1, z) && !View().IsCellVisible(x - 1, z) &&
                !View().IsCellVisible(x, z + 1) && !View().IsCellVisible(x, z - 1))
                farBlock = GridNode{x, z};
    ASSERT_TRUE(farBlock) << "a block that only unexplored floor touches";

    struct Case {
        const char* what;
        GridNode cell;
        int stamina;
        std::vector<std::string> said;
    };
    // The far block appears twice, with 0 and with 20 stamina, because a single case could not
    // show which of the two checks comes first.
    const Case cases[] = {
        {"a wall of the map's edge", {0, 0}, 20, {"Can't dig here"}},
        {"past the map's edge", {-3, 2}, 20, {"Can't dig here"}},
        {"floor beyond the explored", *farFloor, 20, {"Cannot get there"}},
        // Stamina is asked for before the way.
        {"a block beyond the explored, without stamina", *farBlock, 0, {"Out of stamina"}},
        {"a block beyond the explored", *farBlock, 20, {"Cannot get there"}},
        // Why, and when it can be: a point comes back every five minutes.
        {"a block without the stamina for it", *block, 0, {"Out of stamina", "Next point in 5m 0s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetStamina(c.stamina);
        View().PlayerMineCell(nullptr, c.cell.x, c.cell.z);
        Step(3);
        EXPECT_TRUE(sent.empty());
        EXPECT_FALSE(View().IsDigging());
        const auto indicators = Scenes::FindAll<MiningRewardIndicator>();
        ASSERT_FALSE(indicators.empty());
        const std::string shown = Ref(indicators.back()->Owner().GetComponentInChildren<Label>())->Text();
        for (const std::string& part : c.said)
            EXPECT_THAT(shown, testing::HasSubstr(part));
        // The message must outlast the first 1.5 seconds; the 1.5 after that give it time to go
        // before the next case looks for its own.
        Advance(1.5f);
        EXPECT_TRUE(indicators.back()->Owner().IsActive()) << "long enough to be read";
        Advance(1.5f);
    }
}

} // namespace
} // namespace Stonefray

namespace Stonefray {
namespace {

/// A cave of open floor, so that the ladder can be walked to, with the next level's popup and an error popup.
class MineLadderTest : public ScriptedBackendTest {
protected:
    // Block 3 on a map 30 wide is the cell (3, 0), the one last dug. Seed 99 is what the refusal
    // test expects to find unchanged.
    MineLadderTest() {
        m_root = &Spawn(R"(
RegisterChildScreens:
/ErrorMessagePopup: {inherits: UI/ErrorMessagePopup}
/MineNextLevelPopup: {inherits: Frontend/MineNextLevelPopup}
/MineScreen:
  /Transition: {active: false, MineTransition: {FadeInTime: 0.3, FadeOutTime: 0.3}}
  /Body:
    /Picture: {MineSurface: }
    /Readable: {RectTransform: {Size: 0}}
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
        // The flag covers the walk to the ladder as well, and it falls once the popup opens.
        ASSERT_TRUE(View().IsDigging()) << "the ladder can be reached";
        ASSERT_TRUE(StepUntil([&] { return Popup().Owner().IsActive(); }));
        EXPECT_FALSE(View().IsDigging());
        Advance(0.5f);
        Popup().UI_Yes();
        // The request waits until the fade in of 0.3 seconds has covered the screen, so the player
        // does not see one map turn into another.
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
    // The model changes with the answer, while the cover is still up; the picture opens on the new
    // map afterwards.
    EXPECT_EQ(MiningMap::Instance()->Model().MapSeed(), 5);
    ASSERT_TRUE(StepUntil([&] { return !Transition().Owner().ActiveSelf(); }, 2));
    // Block 4 of the new map is the cell (4, 0), and the digger must have been moved there from
    // the old map's ladder.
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

namespace Stonefray {
namespace {

TEST_F(MiningMapViewTest, TheDiggerKicksUpDustOnlyWhileItWalks) {
    const auto* dust = Avatar().Owner().Find("Feet")->GetComponentInChildren<ParticleSystem>();
    ASSERT_TRUE(dust) << "made under its root when the digger starts";
    EXPECT_FALSE(dust->IsEmitting());

    // Already there: the walk is over at once, without running or dust.
    bool arrived = false;
    const Vector3 here = Avatar().Owner().Position();
    // A path that holds only the present position calls back within FollowPath itself, before a
    // frame has passed.
    Avatar().FollowPath({here}, Callback<>::Unowned([&] { arrived = true; }));
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(dust->IsEmitting());

    arrived = false;
    std::vector<Vector3> path{here};
    for (int step = 1; step <= 20; ++step)
        path.push_back(here + Vector3(0, 0, static_cast<float>(step)));
    Avatar().FollowPath(path, Callback<>::Unowned([&] { arrived = true; }));
    EXPECT_TRUE(dust->IsEmitting());
    // Twenty cells take no longer than the longest walk.
    ASSERT_TRUE(StepUntil([&] { return arrived; }, 1.7f));
    EXPECT_LT(glm::distance(Avatar().Owner().Position(), path.back()), 1e-3f);
    EXPECT_EQ(Avatar().CurrentState(), MiningAvatar::State::FollowPath) << "until the walk's owner says otherwise";
    // Arriving leaves the state as it is, so the owner of the walk has to set Idle, and from then
    // on there must be no dust.
    Avatar().SetCurrentState(MiningAvatar::State::Idle);
    EXPECT_FALSE(dust->IsEmitting());
}

/// How high on the screen the digger's figure reaches, in pixels.
float HighestPointOnScreen(const MiningAvatar& avatar) {
    const Camera& camera = *Ref(Camera::Main());
    // Screen y grows upwards, so the largest value is the highest point. Parts without a model are
    // passed over, and with no points at all the start value comes back, far lower than a place on
    // the screen.
    float highest = -1e9f;
    for (const ModelRenderer* part : avatar.Owner().GetComponentsInChildren<ModelRenderer>()) {
        if (!part->m_Model)
            continue;
        for (const Mesh::Part& shape : part->m_Model->Geometry(Fineness::Normal).Parts())
            for (const Mesh::Point& point : shape.points)
                highest = std::max(highest, camera.WorldToScreenPoint(part->Owner().TransformPoint(point.position)).y);
    }
    return highest;
}

// The digger stands below a block that it digs upwards, and the camera must still see the middle of that block's top,
// where its emblem is, over the digger's head all through the swing of its pick.
TEST_F(MiningMapViewTest, TheDiggerLeavesTheTopOfTheBlockBeyondItInSight) {
    const Vector3 at = Avatar().Owner().Position();
    const float blockTop = Ref(Camera::Main())->WorldToScreenPoint(at + Vector3(0, 0.62f, 1)).y;
    Avatar().FacePosition(at + Vector3(0, 0, 1));
    // Sets the swing going directly, without a tap or a request, and keeps the highest reach over
    // 60 frames, as one frame would catch only a single pose.
    Avatar().SetCurrentState(MiningAvatar::State::Dig);
    float highest = -1e9f;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        highest = std::max(highest, HighestPointOnScreen(Avatar()));
    }
    EXPECT_LT(highest, blockTop);
}

// Standing, whichever way it faces, the digger stays inside its own cell on the screen: its helmet ends below the
// foot of the block beyond, which it would otherwise cover.
TEST_F(MiningMapViewTest, TheStandingDiggerCoversNoneOfTheBlockBeyond) {
    const Vector3 at = Avatar().Owner().Position();
    // The foot is the border between the two cells, half a cell beyond the digger's own position.
    const float blockFoot = Ref(Camera::Main())->WorldToScreenPoint(at + Vector3(0, 0, View().CellSize() / 2)).y;
    Avatar().SetCurrentState(MiningAvatar::State::Idle);
    // A turned figure shows another outline, so the highest point is measured afresh for each of
    // the four ways, over 90 frames that take in the turn and the standing movement.
    for (const Vector3& facing : {Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(-1, 0, 0)}) {
        Avatar().FacePosition(at + facing);
        float highest = -1e9f;
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            highest = std::max(highest, HighestPointOnScreen(Avatar()));
        }
        EXPECT_LT(highest, blockFoot) << "facing " << facing.x << ", " << facing.z;
    }
}

TEST_F(MiningMapViewTest, TheFogMovesWithTheCameraAsItZooms) {
    GameObject& rig = *m_root->Find("World/Rig/Camera");
    Camera& camera = *rig.GetComponent<Camera>();
    PinchZoom& zoom = *rig.GetComponent<PinchZoom>();
    const float startY = rig.Position().y;
    const float start = camera.m_FogStart, end = camera.m_FogEnd;
    ASSERT_LT(start, end) << "the mine's camera has fog";

    // Far beyond the nearest height: the camera stops at it, and the fog comes as much nearer.
    zoom.Zoom(100);
    Step();
    // Negative when the camera comes down. If it falls by 3, risen is -3, and a fog from 20 to 40
    // has to become one from 17 to 37.
    const float risen = rig.Position().y - startY;
    EXPECT_LT(risen, 0);
    EXPECT_FLOAT_EQ(camera.m_FogStart, start + risen);
    EXPECT_FLOAT_EQ(camera.m_FogEnd, end + risen);
    // Far out the other way, past the starting height: the fog moves away from the camera, and the
    // distance between its start and end stays the same.
    zoom.Zoom(-1000);
    Step();
    EXPECT_GT(camera.m_FogStart, start);
    EXPECT_FLOAT_EQ(camera.m_FogEnd - camera.m_FogStart, end - start);
}

TEST_F(MiningMapViewTest, APickBreaksItsBlockOnceItHasShownLongEnoughOrAtOnceWhenTheDigFailed) {
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success);
        auto& pick = *Spawn("inherits: Mining/Pick").GetComponent<DiggingPick>();
        // Stays without a value until the pick calls back, which keeps a call with no currencies,
        // stored as 0, apart from no call yet.
        std::optional<int> coins;
        pick.BeginDigging({2.5f, 0, 3.5f}, Content::Gold,
                          Callback<const PlayerRewardUpdate&>::Unowned([&](const PlayerRewardUpdate& reward) {
                              coins = reward.m_Currencies.empty() ? 0 : reward.m_Currencies[0].Quantity;
                          }));
        EXPECT_EQ(pick.Owner().Position(), Vector3(2.5f, 0, 3.5f));
        Advance(0.1f);
        PlayerRewardUpdate reward;
        reward.m_Currencies.push_back({"coins", 12});
        // Comes 0.1 seconds into the dig, sooner than the least time. A success therefore holds
        // its callback back beyond the next frame, while a failure has called by then; half a
        // second later both have called.
        pick.FinishDigging(success, reward);
        Step();
        EXPECT_EQ(coins.has_value(), !success) << "a pick that paid shows for its least time first";
        Advance(0.5f);
        EXPECT_EQ(coins, 12) << "with the reward, either way";
    }
}

// The app root turns multi-touch off; the mine reads two fingers only while its camera's zoom is on.
TEST_F(MiningMapViewTest, TheZoomTakesTwoFingersOnlyWhileItIsOn) {
    Input::SetMultiTouchEnabled(false);
    auto& zoom = *m_root->Find("World/Rig/Camera")->GetComponent<PinchZoom>();
    // The zoom was already on when multi-touch was turned off above, so it has to go off and on
    // again to turn it back on.
    zoom.SetEnabled(false);
    zoom.SetEnabled(true);
    EXPECT_TRUE(Input::MultiTouchEnabled());
    m_root->Find("World")->SetActive(false);
    EXPECT_FALSE(Input::MultiTouchEnabled()) << "once the cave is hidden with the mine";
}

/// The mine with the signs over its picture.
class MineGuidesTest : public MiningMapViewTest {
protected:
    MineGuidesTest()
        : MiningMapViewTest(R"(
/MineScreen:
  Canvas:
  /Transition: {active: false, MineTransition: }
  /Body:
    RectTransform: screen
    /Picture: {RectTransform: screen, MineSurface: {Camera: World/Rig/Camera}}
    /Guides:
      RectTransform: {Margin: [12, 204, 12, 116]}
      LadderPointer: {MapView: World/Map, Surface: ../Picture, Pointer: Ladder, Arrow: Ladder/Arrow}
      MinerFinder: {MapView: World/Map, Surface: ../Picture, Button: Miner}
      /Ladder: {RectTransform: {Size: 64}, /Arrow: {RectTransform: {Size: 0}}}
      /Miner: {active: false, RectTransform: {Size: 64}}
    /Readable: {RectTransform: {Margin: [12, 280, 12, 192]}}
)") {}

    GameObject& Guides() const { return *m_root->Find("MineScreen/Body/Guides"); }
    GameObject& Guide(const char* name) const { return *Guides().Find(name); }
    TapDragCamera& CameraRig() const { return *m_root->Find("World/Rig/Camera")->GetComponent<TapDragCamera>(); }
};

TEST_F(MineGuidesTest, AfterADragIntoTheDarkAButtonGlidesTheViewBackToTheDigger) {
    Step();
    EXPECT_FALSE(Guide("Miner").ActiveSelf()) << "the digger is in sight";

    CameraRig().SnapToFocusPosition(Avatar().Owner().Position() + Vector3(14, 0, 20));
    Step();
    ASSERT_TRUE(Guide("Miner").ActiveSelf());

    // The way back is a glide, so the button stays until the digger comes into sight, which must
    // happen within three seconds.
    Guides().GetComponent<MinerFinder>()->UI_ShowMiner();
    ASSERT_TRUE(StepUntil([&] { return !Guide("Miner").ActiveSelf(); }, 3));
}

TEST_F(MineGuidesTest, APointerAtTheEdgeShowsTheWayToTheLadderUntilTheLadderIsInSight) {
    const GridNode ladder = Model().LadderCell();
    const LadderPointer& pointer = *Guides().GetComponent<LadderPointer>();
    Step();
    // The ladder lies in the last quarter of the map, up the screen from the entry, and the pointer on the edge of
    // the area less its inset, on the line that way.
    ASSERT_TRUE(Guide("Ladder").ActiveSelf());
    const Vector2 direction = pointer.LadderBearing().direction;
    EXPECT_GT(direction.y, 0);
    const Rect area = RectTransform::Of(Guides()).ScreenRect();
    const Vector2 offset = RectTransform::Of(Guide("Ladder")).ScreenRect().Centre() - area.Centre();
    // The pointer keeps 40 pixels inside the area. On the border of that smaller rectangle one
    // axis is at its half size and the other within it, so the larger excess is 0: with a half of
    // (200, 300), an offset of (90, 300) gives max(-110, 0) = 0.
    const Vector2 half = area.Size() / 2.0f - 40.0f;
    EXPECT_NEAR(std::max(std::abs(offset.x) - half.x, std::abs(offset.y) - half.y), 0, 1);
    // This is the cross product of the two, which is 0 when they lie along the same line.
    EXPECT_NEAR(offset.x * direction.y - offset.y * direction.x, 0, 1) << "on the line towards the ladder";

    // Over the ladder's cell: still shown while the cell lies under its fog, and gone once it is found.
    CameraRig().SnapToFocusPosition(View().GetCellWorldPosition(ladder.x, ladder.z));
    Step();
    // Having the ladder's cell within the area is not enough to hide the pointer.
    EXPECT_TRUE(pointer.LadderBearing().within);
    ASSERT_FALSE(View().IsCellFound(ladder.x, ladder.z));
    EXPECT_TRUE(Guide("Ladder").ActiveSelf());
    MiningMapView::DebugRevealMine = true;
    // What removes the pointer is that the cell is found; the reveal switch and a refresh bring
    // that about here without digging all the way.
    View().RefreshCellView(ladder.x, ladder.z);
    Step(3);
    MiningMapView::DebugRevealMine = false;
    EXPECT_FALSE(Guide("Ladder").ActiveSelf());
}

} // namespace
} // namespace Stonefray

namespace Stonefray {
namespace {

/// The mine's picture as the mine screen lays it out: bars over its top and bottom, the guides between them, and the
/// readable area clear of all three.
class MineFramingTest : public MiningMapViewTest {
protected:
    // The Readable node has margins here, where the bare screen gives it no size, so that cells
    // and messages can be checked against a true rectangle.
    MineFramingTest()
        : MiningMapViewTest(R"(
/MineScreen:
  Canvas:
  /Transition: {active: false, MineTransition: }
  /Body:
    RectTransform: screen
    /Picture: {RectTransform: screen, MineSurface: {Camera: World/Rig/Camera}}
    /Readable: {RectTransform: {Margin: [12, 280, 12, 192]}}
)") {}

    const MineSurface& Surface() const { return *m_root->Find("MineScreen/Body/Picture")->GetComponent<MineSurface>(); }
    Rect Readable() const { return RectTransform::Of(*m_root->Find("MineScreen/Body/Readable")).ScreenRect(); }
    // Also false when ScreenPointOf gives no point for the place.
    bool Readable(Vector3 world) const {
        const std::optional<Vector2> shown = Surface().ScreenPointOf(world);
        return shown && Readable().Contains(*shown);
    }
    bool Readable(GridNode cell) const { return Readable(View().GetCellWorldPosition(cell.x, cell.z)); }
};

// Near enough to aim at a block with a finger, and the digger with every block around it clear of the bars.
TEST_F(MineFramingTest, TheViewFramesTheDiggerNearAndKeepsWhatItDigsBetweenTheBars) {
    Step();
    const Vector3 at = Avatar().Owner().Position();
    // Projects two points a whole unit apart, half to each side. More than 100 pixels for a cell
    // means that at most five whole cells fit across a picture 540 wide.
    const float cellWidth = glm::distance(*Surface().ScreenPointOf(at + Vector3(0.5f, 0, 0)),
                                          *Surface().ScreenPointOf(at - Vector3(0.5f, 0, 0)));
    EXPECT_GT(cellWidth, 100) << "pixels across a cell at 540 by 960";
    const GridNode here = View().GetCellCoordForWorldPosition(at);
    for (const GridNode& cell : {GridNode{here.x - 1, here.z}, GridNode{here.x + 1, here.z},
                                 GridNode{here.x, here.z - 1}, GridNode{here.x, here.z + 1}})
        EXPECT_TRUE(Readable(cell)) << cell.x << "," << cell.z;

    const std::optional<GridNode> block = DiggableBlock();
    ASSERT_TRUE(block);
    View().PlayerMineCell(nullptr, block->x, block->z);
    ASSERT_TRUE(StepUntil([&] { return !sent.empty(); }));
    Succeed(R"({"digResult": {"success": true}})");
    ASSERT_TRUE(StepUntil([&] { return !View().IsDigging(); }, 3));
    Advance(2);
    // The way on from the dug block is the block beyond it, in the direction dug.
    const GridNode from = View().GetCellCoordForWorldPosition(Avatar().Owner().Position());
    // Mirrors the digger's cell in the dug one: from (3, 1) with (3, 2) dug, beyond is (6 - 3, 4 -
    // 1) = (3, 3).
    const GridNode beyond{2 * block->x - from.x, 2 * block->z - from.z};
    EXPECT_TRUE(Readable(Avatar().Owner().Position()));
    EXPECT_TRUE(Readable(*block));
    EXPECT_TRUE(Readable(beyond)) << beyond.x << "," << beyond.z;
}

// The view glides on to what was tapped last, or is dragged, while a refusal shows: it stays where it can be read.
TEST_F(MineFramingTest, ARefusalStaysReadableWhileTheViewMovesOn) {
    Step();
    const GridNode entry = Model().GetLastDugBlock();
    View().ShowCannotDigFeedback(entry.x, entry.z, "Can't dig here");
    MiningRewardIndicator& shown = *Scenes::FindAll<MiningRewardIndicator>().back();
    TapDragCamera& rig = *m_root->Find("World/Rig/Camera")->GetComponent<TapDragCamera>();
    // Sends the view six units to the right, so a message that kept its place in the world would
    // drift off to the left.
    rig.MoveToFocusPosition(View().GetCellWorldPosition(entry.x, entry.z) + Vector3(6, 0, 0));
    // Looks every tenth of a second for at most two seconds, and stops early once the message has
    // gone, as its position is of no use then.
    for (float time = 0; time < 2 && shown.Owner().IsActive(); time += 0.1f) {
        EXPECT_TRUE(Readable(shown.Owner().Position())) << time << " seconds in";
        Advance(0.1f);
    }
}

// A refusal at a cell under the top bar is read below it, all the way up, rather than rising out of sight.
TEST_F(MineFramingTest, ARefusalAtTheTopOfThePictureShowsBelowTheBarAllTheWayUp) {
    Step();
    const GridNode entry = Model().GetLastDugBlock();
    int z = entry.z;
    // Climbs until a cell's point is at least 40 pixels above the top of the readable area, which
    // is y plus height. With that top at 680, it stops at the first cell from 720 up. The ASSERT
    // below catches a map that ends too soon.
    while (z + 1 < Model().DepthCells() &&
           Surface().ScreenPointOf(View().GetCellWorldPosition(entry.x, z))->y < Readable().y + Readable().height + 40)
        ++z;
    ASSERT_FALSE(Readable(GridNode{entry.x, z})) << "a cell above the readable area";

    View().ShowCannotDigFeedback(entry.x, z, "Out of stamina");
    MiningRewardIndicator& shown = *Scenes::FindAll<MiningRewardIndicator>().back();
    // The message rises while it shows, so a single look at the start would miss it leaving at the
    // top.
    for (float time = 0; time < 2 && shown.Owner().IsActive(); time += 0.1f) {
        EXPECT_TRUE(Readable(shown.Owner().Position())) << time << " seconds in";
        Advance(0.1f);
    }
}

} // namespace
} // namespace Stonefray
