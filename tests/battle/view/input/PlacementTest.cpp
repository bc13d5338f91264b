/*
 * Plays cards and block formations through the input layer, either by asking the input manager
 * directly or by feeding a finger's press, move and release, and checks the cells where things
 * then spawn. BeginAs comes first: it starts the match and hooks up the recorder that Spawned()
 * later empties. An accepted placement becomes a command that runs some frames later, so a spawn
 * is visible once Spawned() has run those frames. The popup, the mana and the deploy markers tell
 * the refused, waiting and paid cases apart.
 */
#include "battle/sim/Hand.h"
#include "battle/units/Unit.h"
#include "battle/units/blocks/Block.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/view/input/BlockButton.h"
#include "battle/view/input/BlockPlaceIndictor.h"
#include "battle/view/input/BlockVisual.h"
#include "battle/view/input/Dock.h"
#include "battle/view/input/GameInputManager.h"
#include "battle/view/input/GenericIndicatorBehaviour.h"
#include "battle/view/input/UnitButton.h"
#include "battle/view/input/UnitDeployMarker.h"
#include "battle/view/input/UnitPlaceIndictor.h"
#include "data/GlobalConfig.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/MatchTest.h"
#include "support/ShippedCards.h"

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Coord = std::pair<int, int>;

constexpr int Timber = Constants::NormalBlockId;

class PlacementTest : public MatchTest {
public:
    const int Imp = ShippedCards::Named("Hopper Imp"), Tinker = ShippedCards::Named("Tinker"),
              Bastion = ShippedCards::Named("Brass Bastion"), Sage = ShippedCards::Named("Storm Sage"),
              Comet = ShippedCards::Named("Comet"), Fog = ShippedCards::Named("Thick Fog"),
              Mason = ShippedCards::Named("Mason's Touch");

    // Starts a fresh match with the given side as the local player. It can be called twice in one
    // test, so spawns from the earlier match are cleared. The listeners are added after Begin
    // because the new Game() owns them.
    void BeginAs(int playerIndex) {
        Begin({.localPlayerIndex = playerIndex});
        m_Spawned.clear();
        // Turns the spawn position back into a cell and appends it, so the list keeps the order of
        // spawning and the tests can check that too.
        const auto record = [this](TeamComponent& team, CardDetailsComponent&) {
            const auto [x, z] = Board().GetCellCoordForPosition(team.GetComponent<FixedTransform>()->m_Position);
            m_Spawned.emplace_back(x, z);
        };
        UserCommandSpawnUnit::OnUnitSpawned.Add(&Game(), record);
        UserCommandSpawnBlock::OnBlockSpawned.Add(&Game(), record);
        // What the input places is played as a script would: these tests hold cards that no deck deals, and judge
        // where the input puts them, not what the rules then make of them.
        Sim().OnUserCommandAdded.Add(&Game(), [](const UserCommand& command) {
            // The event hands out a const command, so the flag is set through a cast. It must be
            // set here, as the command is added and before it runs.
            const_cast<UserCommand&>(command).m_IsScripted = Sim().AllowsScriptedCommands();
        });
        Me().SetMana(10);
        // Until the dock has slid in and the camera has come to rest.
        Advance(1);
    }

    static Player& Me() { return *Player::GetLocalPlayer(); }
    static GameInputManager& Manager() { return *GameInputManager::Instance(); }
    static UnitButton& Slot(int slot) { return *Dock::Instance()->m_UnitButtons[slot]; }
    static BlockButton& Formation() { return *Dock::Instance()->m_BlockButton; }

    // Puts the card into the hand and then refills the dock, because the buttons would otherwise
    // still show the card that was there before.
    static void Hold(int cardId, int slot = 0) {
        Me().CurrentHand->ForceCardInSlot(cardId, 1, slot);
        Dock::Instance()->PopulateUI();
    }
    /// Blocks at these offsets from the pivot, as the player sees them.
    static BlockLayout& HoldFormation(std::initializer_list<Coord> blocks) {
        // Cells start out empty and 0 marks a block. The array is row by row and the pivot is
        // added to both offsets, so {0, 0} lands on the pivot and {1, 0} one place further along
        // the same row.
        BlockLayout::Cells cells;
        cells.fill(BlockLayout::Empty);
        for (const auto& [x, z] : blocks)
            cells[(z + BlockLayout::Pivot) * BlockLayout::Size + x + BlockLayout::Pivot] = 0;
        Me().CurrentBlockLayout->Configure(cells, false);
        // A timer at zero lets the formation be placed at once.
        Me().FormationTimer = 0;
        return *Me().CurrentBlockLayout;
    }
    // Skips the finger and asks the manager directly with the cell's centre, so what comes back is
    // the placement decision alone. True can also mean that the card is accepted but still waits
    // for mana.
    static bool TryCard(int cardId, int x, int z) {
        const Deck::Card card(cardId, 1);
        return Manager().TryPlaceUnit(&Me(), Board().GetCell(x, z)->Owner().Position(), &card, nullptr, 0);
    }

    void Grab(const Component& button) {
        Input::Feed::Press(m_Finger = button.Owner().Position());
        Step(2);
    }
    void MoveOver(int x, int z) {
        // The cell is projected through the main camera, so the camera must be at rest. That is
        // why BeginAs waits a second.
        m_Finger = Camera::Main()->WorldToScreenPoint(Board().GetCell(x, z)->Owner().Position());
        Input::Feed::Move(m_Finger);
        Step(2);
    }
    void LetGo() {
        // The release happens at the last finger position, so a Grab or MoveOver must have come
        // before.
        Input::Feed::Release(m_Finger);
        Step(2);
    }
    void Drag(const Component& button, int x, int z) {
        Grab(button);
        MoveOver(x, z);
        LetGo();
    }

    /// Where things have spawned since the last call, once the pending commands have run.
    std::vector<Coord> Spawned() {
        RunFrames(CommandDelay);
        // Hands the list over and leaves an empty one behind, so spawns are not reported twice.
        // Tests also call it just to flush what they set up.
        return std::exchange(m_Spawned, {});
    }
    /// Removes the popups, and gives the name of the last.
    static std::string TakePopup() {
        // Stays empty when there is no popup, which is how a test checks for a silent refusal.
        // Popups are destroyed at once so that the next check cannot find an old one.
        std::string name;
        for (GenericIndicatorBehaviour* popup : Scenes::FindAll<GenericIndicatorBehaviour>()) {
            name = popup->Owner().Name();
            DestroyImmediate(&popup->Owner());
        }
        return name;
    }
    static size_t MarkerCount() { return Scenes::FindAll<UnitDeployMarker>().size(); }

    // The finger's last position on the screen, shared by the press, move and release helpers.
    Vector2 m_Finger{0};

private:
    std::vector<Coord> m_Spawned;
};

TEST_F(PlacementTest, ACardJustShortOfManaWaitsForItAndHoldsUpTheOthers) {
    Rules().game->mana_regen_rate = 2;
    BeginAs(0);
    // The Sage costs 4. At 3.4 it is 0.6 short and refused; at 3.6 it is 0.4 short and accepted to
    // wait.
    Me().SetMana(Fixed64::FromFloat(3.4f));
    EXPECT_FALSE(TryCard(Sage, 3, 2));
    EXPECT_EQ(TakePopup(), "NotEnoughMana");

    Me().SetMana(Fixed64::FromFloat(3.6f));
    EXPECT_TRUE(TryCard(Sage, 3, 2));
    // The waiting Sage has first claim on the mana, so another card is refused. The display still
    // reads 3 because nothing has been paid yet.
    EXPECT_FALSE(TryCard(Tinker, 4, 2));
    EXPECT_EQ(TakePopup(), "NotEnoughMana");
    EXPECT_EQ(Me().DisplayManaInt(), 3);
    EXPECT_EQ(MarkerCount(), 1u);

    // The mana reaching zero is the sign that the wait ended and the 4 were paid. The marker goes
    // with it.
    ASSERT_TRUE(StepUntil([] { return Me().DisplayManaInt() == 0; }, 1));
    EXPECT_THAT(Spawned(), ElementsAre(Coord{3, 2}));
    EXPECT_EQ(MarkerCount(), 0u);
    EXPECT_THAT(Manager().DeployMarkers, IsEmpty());
}

TEST_F(PlacementTest, AWaitingCardIsDroppedUnpaidIfItsCellIsClosedMeanwhile) {
    BeginAs(0);
    Me().SetMana(Fixed64::FromFloat(3.9f));
    ASSERT_TRUE(TryCard(Sage, 3, 2));
    auto* closure =
        Spawn("CellAttributeComponent: {Attributes: DisablePlacingUnits}").GetComponent<CellAttributeComponent>();
    // The cell is closed after the card was accepted but before its last 0.1 mana arrives. The
    // check must therefore be made again at the moment of playing, and the 4 points stay unspent.
    Board().GetCell(3, 2)->m_Attributes.emplace_back(closure);
    Advance(1);
    EXPECT_THAT(Spawned(), IsEmpty());
    EXPECT_EQ(Me().DisplayManaInt(), 4);
    EXPECT_EQ(MarkerCount(), 0u);
}

TEST_F(PlacementTest, ARefusedCellCostsNothingAndSaysWhy) {
    BeginAs(0);
    Play(0, Timber, 2, 2);
    Spawned();
    // Each card is refused for its own reason: the Imp lies beyond the player's last row, the
    // Bastion is on a cell that holds a block, and the Mason is on a cell without one. The Comet
    // may go to the far row, and the Mason is accepted on the block.
    for (const auto& [card, x, z] : {std::tuple{Imp, 4, 6}, {Bastion, 2, 2}, {Mason, 3, 2}}) {
        EXPECT_FALSE(TryCard(card, x, z)) << card;
        EXPECT_EQ(TakePopup(), "CannotPlaceHere") << card;
    }
    EXPECT_EQ(Me().DisplayManaInt(), 10);
    EXPECT_EQ(MarkerCount(), 0u);
    EXPECT_TRUE(TryCard(Comet, 4, 6));
    EXPECT_TRUE(TryCard(Mason, 2, 2));
    // Just the answers mattered here, so the accepted cards are dropped before they run.
    Sim().DiscardPendingUserCommands();
}

// "Can't place here!" over a cell where a card has just been played stands above that card's "Storm Sage -4", and
// both rise together until the mana popup goes.
TEST_F(PlacementTest, ARefusalStandsClearOfTheManaPopupOnItsCell) {
    BeginAs(0);
    ASSERT_TRUE(TryCard(Sage, 3, 2));
    Advance(0.3f);
    EXPECT_FALSE(TryCard(Mason, 3, 2));
    const auto rectOf = [](const GameObject& object) {
        return Ref(object.GetComponent<RectTransform>())->ScreenRect();
    };
    // The comparisons are strict, so rectangles that merely touch do not count as overlapping.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    int checked = 0;
    for (int frame = 0; frame < 50; ++frame) {
        Step();
        const auto spent = Scenes::FindAll<SpendManaIndicatorBehaviour>();
        const auto refusals = Scenes::FindAll<GenericIndicatorBehaviour>();
        const auto refusal =
            std::ranges::find(refusals, std::string("CannotPlaceHere"),
                              [](const GenericIndicatorBehaviour* popup) { return popup->Owner().Name(); });
        // The comparison makes sense while both popups exist, so the loop ends when either is
        // gone. The count checked afterwards keeps the test from passing without having compared
        // anything.
        if (spent.empty() || refusal == refusals.end())
            break;
        for (const char* part : {"Amount", "Name"})
            EXPECT_FALSE(overlap(rectOf((*refusal)->Owner()), rectOf(*spent.front()->Owner().Find(part))))
                << part << " at frame " << frame;
        ++checked;
    }
    EXPECT_GT(checked, 10);
    Sim().DiscardPendingUserCommands();
}

TEST_F(PlacementTest, AWideCardKeepsOffTheOuterLanes) {
    BeginAs(0);
    ASSERT_TRUE(TryCard(Fog, 0, 3));
    ASSERT_TRUE(TryCard(Fog, 9, 3));
    ASSERT_TRUE(TryCard(Tinker, 0, 3));
    // The Fog is moved one lane inwards from either edge, from 0 to 1 and from 9 to 8, instead of
    // being refused. The Tinker keeps lane 0.
    EXPECT_THAT(Spawned(), ElementsAre(Coord{1, 3}, Coord{8, 3}, Coord{0, 3}));
}

TEST_F(PlacementTest, AnOccupiedCellIsDeniedOrQueuedBehindAsTheSceneSays) {
    using enum GameManager::UnitPlacedOnOccupiedCellBehaviour;
    BeginAs(0);
    // Paused units stay in the cells where they were put, so the occupied cells are the same for
    // each attempt.
    GlobalConfig::Debug::PauseUnits() = true;
    for (const auto& [x, z] : {Coord{2, 3}, {2, 2}, {5, 0}})
        Play(0, Tinker, x, z);
    Play(1, Tinker, 7, 3);
    Spawned();
    RunFrames(2);

    Game().m_UnitPlacedOnOccupiedCellBehaviour = DenySpawn;
    EXPECT_FALSE(TryCard(Tinker, 2, 3));
    Game().m_UnitPlacedOnOccupiedCellBehaviour = JoinEndOfQueue;
    EXPECT_FALSE(TryCard(Tinker, 5, 0));
    EXPECT_TRUE(TryCard(Tinker, 2, 3));
    EXPECT_TRUE(TryCard(Tinker, 7, 3));
    // Cells (2, 3) and (2, 2) are taken, so the queue ends at (2, 1). Behind (5, 0) there is no
    // row left, hence the refusal. The opponent's unit on (7, 3) does not push the card back.
    EXPECT_THAT(Spawned(), ElementsAre(Coord{2, 1}, Coord{7, 3}));
}

TEST_F(PlacementTest, TheTutorialsBanRefusesSilentlyOutsideItsExceptions) {
    BeginAs(0);
    const BlockLayout pair = HoldFormation({{0, 0}, {1, 0}});
    Manager().ForceNoPlacement = true;
    Manager().AddplacementExceptions(std::array<GameBoard::CellCoord, 2>{{{3, 2}, {4, 2}}});
    EXPECT_FALSE(TryCard(Tinker, 5, 2));
    // With its pivot on (4, 2) the pair also needs (5, 2), which is no exception, so one cell
    // outside is enough to refuse the whole formation. From (3, 2) both blocks fit.
    EXPECT_FALSE(Manager().TryPlaceBlocks(Me(), *Board().GetCell(4, 2), pair));
    EXPECT_EQ(TakePopup(), "");
    EXPECT_TRUE(TryCard(Tinker, 3, 2));
    EXPECT_TRUE(Manager().TryPlaceBlocks(Me(), *Board().GetCell(3, 2), pair));
}

TEST_F(PlacementTest, MarkerIdsFollowThePlayerToTheOtherSide) {
    // The second side's ids start at 65537, which is 65536 + 1, so the two sides draw from ranges
    // that start apart.
    for (const auto& [side, firstId] : {std::pair{0, 1}, {1, 65537}}) {
        BeginAs(side);
        ASSERT_TRUE(TryCard(Tinker, 3, side == 0 ? 2 : 11));
        EXPECT_EQ(Manager().DeployMarkers.at(0)->MarkerID(), firstId);
    }
}

TEST_F(PlacementTest, DragsAreHeldInsideThePlayersOwnHalfOnEitherSide) {
    BeginAs(0);
    Hold(Tinker);
    // Row 10 is pulled back to row 5, the last that this side may use.
    Drag(Slot(0), 3, 10);
    HoldFormation({{0, 0}, {1, 0}, {0, 1}});
    // The whole shape is held inside, not just its pivot: the arm to the right needs the pivot in
    // lane 8, and the block above it needs row 4.
    Drag(Formation(), 9, 10);
    EXPECT_THAT(Spawned(), ElementsAre(Coord{3, 5}, Coord{8, 4}, Coord{9, 4}, Coord{8, 5}));

    BeginAs(1);
    Hold(Tinker);
    Drag(Slot(0), 6, 3);
    HoldFormation({{0, 0}, {1, 0}, {0, 1}});
    // Seen from the other side the offsets are mirrored in both directions. The pivot goes to (1,
    // 9), so {1, 0} becomes (0, 9) and {0, 1} becomes (1, 8).
    Drag(Formation(), 0, 3);
    EXPECT_THAT(Spawned(), ElementsAre(Coord{6, 8}, Coord{1, 8}, Coord{0, 9}, Coord{1, 9}));
}

TEST_F(PlacementTest, ACardThatCannotBeUsedGreysEveryLayerOfItsFace) {
    BeginAs(0);
    Hold(Tinker);
    const auto greys = [] {
        std::vector<float> amounts;
        for (const Graphic* graphic :
             Slot(0).Owner().Find("Lift/Face/Art")->GetComponentsInChildren<Graphic>(Search::IncludeInactive))
            amounts.push_back(graphic->Desaturate());
        return amounts;
    };
    Me().SetMana(0);
    Step(2);
    // Without several layers the check on each of them would prove little, and on an empty list it
    // would pass for nothing.
    ASSERT_GT(greys().size(), 1u);
    EXPECT_THAT(greys(), testing::Each(1));
    Me().SetMana(10);
    Step(2);
    EXPECT_THAT(greys(), testing::Each(0));
}

TEST_F(PlacementTest, EveryCardHasAPreviewThatStaysOutOfTheSimulation) {
    BeginAs(0);
    for (const int cardId : ShippedCards::IdsExcept(Constants::CardTypes::Block)) {
        const GameObject* preview = UnitPlaceIndictor::MakePreviewObject({cardId, 1}, nullptr);
        ASSERT_TRUE(preview) << cardId;
        EXPECT_TRUE(preview->GetComponentInChildren<Renderer>()) << cardId;
        // A preview with a simulated part could take part in the battle before the card is played.
        EXPECT_FALSE(preview->GetComponentInChildren<ISimulatedObject>()) << cardId;
    }
}

TEST_F(PlacementTest, AFormationOneCellOffIsNudgedOnlyIfThereIsNoDoubt) {
    BeginAs(0);
    // The corner block at (0, 0) has one free neighbour, (1, 0), since (0, 1) is taken and the
    // other sides are off the board. The block at (5, 3) has several, so no nudge is clear there
    // and the formation stays in hand.
    for (const auto& [x, z] : {Coord{0, 0}, {0, 1}, {1, 1}, {5, 3}})
        Play(0, Timber, x, z);
    Spawned();
    HoldFormation({{0, 0}});
    Drag(Formation(), 5, 3);
    EXPECT_EQ(TakePopup(), "CannotPlaceHere");
    EXPECT_TRUE(Formation().IsSelected());
    Drag(Formation(), 0, 0);
    EXPECT_THAT(Spawned(), ElementsAre(Coord{1, 0}));
}

TEST_F(PlacementTest, AForcedCellHoldsOnceAndOneOffTheBoardIsRefused) {
    BeginAs(0);
    Hold(Tinker);
    HoldFormation({{0, 0}});
    // 40 is off the board in either direction, so both drags that follow must place nothing.
    UnitPlaceIndictor::ForcePositionCellZ = BlockPlaceIndictor::ForcePositionCellX = 40;
    Drag(Slot(0), 6, 2);
    Drag(Formation(), 6, 2);
    EXPECT_FALSE(Manager().BlockPlaceIndicator->Owner().IsActive());
    // Just the lane is forced now and the row comes from the finger, giving (3, 2). That the row
    // is 2 again, and that the formation lands at (6, 4), shows that the refused values were used
    // up.
    UnitPlaceIndictor::ForcePositionCellX = 3;
    Drag(Slot(0), 6, 2);
    Drag(Formation(), 6, 4);
    EXPECT_THAT(Spawned(), ElementsAre(Coord{3, 2}, Coord{6, 4}));
}

TEST_F(PlacementTest, ACellForcedBeforeTheBattleAndNeverUsedMovesNothingInIt) {
    // These values are static and are set before the match starts. The drag must still land where
    // the finger is, so they may not carry over into the battle.
    UnitPlaceIndictor::ForcePositionCellX = UnitPlaceIndictor::ForcePositionCellZ = 1;
    BeginAs(0);
    Hold(Tinker);
    Drag(Slot(0), 6, 2);
    EXPECT_THAT(Spawned(), ElementsAre(Coord{6, 2}));
}

TEST_F(PlacementTest, AWaitingCardThatIsDraggedAgainIsPlayedOnlyOnce) {
    BeginAs(0);
    Hold(Sage);
    // Read before the drag, because playing the card moves the next one into the slot.
    const int next = Me().CurrentHand->GetNextUnitCard()->CardId();
    Me().SetMana(Fixed64::FromFloat(3.7f));
    Drag(Slot(0), 3, 2);
    Grab(Slot(0));
    MoveOver(6, 2);
    ASSERT_TRUE(StepUntil([] { return Me().DisplayManaInt() == 0; }, 1));
    // With full mana the second drop could be afforded, so if nothing more spawns it is because
    // the card had already been played.
    Me().SetMana(10);
    Advance(0.5f);
    LetGo();
    EXPECT_THAT(Spawned(), ElementsAre(Coord{3, 2}));
    EXPECT_EQ(Slot(0).DeckCard()->CardId(), next);
    EXPECT_TRUE(Slot(0).Owner().IsActive());
}

TEST_F(PlacementTest, AFormationWaitsOutTheLastSecondAndIsPlacedOnlyOnce) {
    BeginAs(0);
    HoldFormation({{0, 0}, {1, 0}});
    Me().FormationTimer = 2;
    Drag(Formation(), 3, 2);
    EXPECT_EQ(TakePopup(), "TooSoonToPlace");

    // With 2 seconds left the drop was refused; with 1 it is accepted and waits for the timer.
    Me().FormationTimer = 1;
    Drag(Formation(), 3, 2);
    // Turning the layout after the drop must not change what was dropped: the blocks still land
    // side by side on (3, 2) and (4, 2).
    Formation().RotateLayout();
    Grab(Formation());
    MoveOver(6, 4);
    // The timer jumping back above 1 shows that the waiting formation was placed and a new wait
    // began. It is then set to zero so that the timer cannot be what stops the second drop.
    ASSERT_TRUE(StepUntil([] { return Me().FormationTimer > 1; }, 1));
    Me().FormationTimer = 0;
    LetGo();
    EXPECT_THAT(Spawned(), ElementsAre(Coord{3, 2}, Coord{4, 2}));
}

TEST_F(PlacementTest, ADoubleTapTurnsTheFormationAQuarter) {
    BeginAs(0);
    HoldFormation({{0, 0}, {1, 0}});
    // The first tap leaves the arm at (3, 2), beside the pivot. The second completes a double tap
    // and brings it to (2, 1), a quarter turn away.
    for (const int rowOfArm : {2, 1}) {
        Grab(Formation());
        LetGo();
        EXPECT_EQ(Me().CurrentBlockLayout->At(rowOfArm + 1, rowOfArm), 0);
    }
}

TEST_F(PlacementTest, TwoTapsHalfASecondApartAreADoubleTapButTwoASecondApartAreNot) {
    BeginAs(0);
    HoldFormation({{0, 0}, {1, 0}});
    const auto turnedAfter = [&](float pause) {
        // Two idle seconds keep the last tap of one call from pairing up with the first tap of the
        // next.
        Advance(2);
        const BlockLayout::Cells before = Me().CurrentBlockLayout->AsFlatArray();
        Grab(Formation());
        LetGo();
        Advance(pause);
        Grab(Formation());
        LetGo();
        return Me().CurrentBlockLayout->AsFlatArray() != before;
    };
    EXPECT_TRUE(turnedAfter(0.5f)) << "a finger's double tap";
    EXPECT_FALSE(turnedAfter(1.0f)) << "two single taps";
}

TEST_F(PlacementTest, ADragEndsWithoutAMoveBelowTheLineOrOnPause) {
    BeginAs(0);
    Hold(Tinker);
    const Vector2 home = Slot(0).Owner().Position();
    Grab(Slot(0));
    MoveOver(3, 2);
    // No step follows this move, so the finger is back near the card and released before a frame
    // has handled the move by itself. The card must go home and stay selected, not land on the
    // cell it last hovered over.
    Input::Feed::Move(m_Finger = home + Vector2{0, 40});
    LetGo();
    EXPECT_TRUE(Slot(0).IsSelected());
    EXPECT_EQ(Vector2(Slot(0).Owner().Position()), home);

    Grab(Slot(0));
    MoveOver(3, 2);
    // The pause is lifted at once, so the drag has to be ended by the pause itself; otherwise the
    // release would place the card on (3, 2).
    TheEngine().SetPaused(true);
    TheEngine().SetPaused(false);
    LetGo();
    EXPECT_THAT(Spawned(), IsEmpty());
}

TEST_F(PlacementTest, ABlockShowsItsDamageInFourStages) {
    BeginAs(0);
    auto* visual = Spawn("inherits: Battle/BlockVisual").GetComponent<BlockVisual>();
    visual->Init(nullptr, BlockControl::Instance()->GetBlockData(0), false, false, false);
    // Stages 1 to 3 stand for growing damage, while a health of zero shows stage 0 again, not a
    // further stage.
    for (const auto& [health, stage] : {std::pair{1.0f, 0}, {0.74f, 1}, {0.5f, 2}, {0.25f, 3}, {0.0f, 0}}) {
        visual->SetVisual(health);
        EXPECT_EQ(visual->GetComponentInChildren<ModelRenderer>()->m_Stage, stage) << health;
    }
}

// The block only tells its look what happened; this is the whole way from a hit to the picture.
TEST_F(PlacementTest, ABlockThatIsHitShowsItsDamageAndFlashes) {
    BeginAs(0);
    Scripted(UserCommandSpawnBlock(0, 1500, 1, 2, 2)).Execute();
    RunFrames(1);
    const Ref<Block> block = Board().GetCell(2, 2)->m_Block;
    const ModelRenderer& model = *block->Owner().GetComponentInChildren<ModelRenderer>();
    EXPECT_EQ(model.m_Stage, 0);
    Step();
    EXPECT_EQ(model.m_Color.g, 1);

    block->Health->Damage(nullptr, block->Health->MaxHitPoints / 2, DamageUtils::Type::Generic,
                          DamageUtils::Flags::Default);
    // The stage is checked before any step because it changes within the call to Damage. The tint
    // is applied as frames pass, so it is read after the step.
    EXPECT_EQ(model.m_Stage, 2);
    Step();
    EXPECT_LT(model.m_Color.g, 1) << "a hit flashes red";
    // The flash keeps the battle's time.
    RunFrames(Simulation::SimulationRateHtz);
    Step();
    EXPECT_EQ(model.m_Color.g, 1) << "the flash is over a second later";
}

TEST_F(PlacementTest, ABlockFallsOntoTheBoardAsTheBattleGoesOn) {
    BeginAs(0);
    Scripted(UserCommandSpawnBlock(0, 1500, 1, 2, 2)).Execute();
    RunFrames(1);
    Step();
    const GameObject& look = Ref(Board().GetCell(2, 2)->m_Block)->GetComponentInChildren<BlockVisual>()->Owner();
    // The fall is read from the scale, which is below 1 while the block drops and exactly 1 after
    // a second of simulation frames.
    EXPECT_LT(look.LocalScale().x, 1) << "it has only begun to fall";
    RunFrames(Simulation::SimulationRateHtz);
    Step();
    EXPECT_EQ(look.LocalScale().x, 1);
}

} // namespace
} // namespace Stonefray
