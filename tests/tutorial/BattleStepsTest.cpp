/*
 * Performs single tutorial battle steps in a running match and reads back what they change in the
 * players, the dock, the board and the clock. The tests set a step's fields and call PerformStep
 * themselves, with no Tutorial in between; where a step undoes its work, DestroyStep is called in
 * place of the end of a stage. Load or Begin has to come first, because the steps find their
 * targets through the current match and its singletons. Refused input is expected to leave one
 * message for TakeErrors and the state as it was.
 */
#include "tutorial/BattleSteps.h"
#include "battle/ai/PlayerAI.h"
#include "battle/sim/Hand.h"
#include "battle/sim/Player.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/view/input/BlockButton.h"
#include "battle/view/input/Dock.h"
#include "battle/view/input/GameInputManager.h"
#include "battle/view/input/UnitButton.h"
#include "data/cards/CardDetails.h"
#include "data/cards/Deck.h"
#include "data/profile/PublicUserProfile.h"
#include "engine/core/Scenes.h"
#include "support/MatchTest.h"
#include "support/ShippedCards.h"
#include "ui/binding/PlayerProfileDataSource.h"

namespace Stonefray {
namespace {

class BattleStepsTest : public MatchTest {};

TEST_F(BattleStepsTest, ButtonsLockedDuringTheIntroAreFreeForTheMatchOnceTheStageEnds) {
    Load();
    Step(2);
    // The step must run while the intro still locks the card; once play has begun there is no such
    // lock for it to mistake for the card's own state.
    ASSERT_NE(Game().CurrentGamestate(), GameState::GAME);
    UnitButton& card = *Dock::Instance()->m_UnitButtons[0];
    ASSERT_TRUE(card.ForceUnavailable());

    ActivateDeployButtons step;
    step.Buttons = {Ref<BaseDeployButton>(&card)};
    step.Active = false;
    step.RestoreOnStepEnd = true;
    step.PerformStep();
    EXPECT_TRUE(card.StoredForceUnavailable());
    step.DestroyStep();
    RunUntil(GameState::GAME);
    // Had the step saved the intro's lock and written it back as a stored one, the card would stay
    // locked here for the whole match.
    EXPECT_FALSE(card.ForceUnavailable());
    EXPECT_TRUE(card.IsInputEnabled());
}

TEST_F(BattleStepsTest, TheOpponentPausedForAStageGetsItsEarlierStateBack) {
    Begin({.opponent = MatchSetup::Opponent::Computer});
    PlayerAI& ai = *Player::GetAIPlayer()->AI();
    // Starting from true as well shows that the step puts back what it found; one that simply
    // unpaused at its end would pass with false alone.
    for (const bool before : {false, true}) {
        ai.Paused = before;
        ControlAIPlayer step;
        step.EnableAIPlayer = false;
        step.ResetsOnStepEnd = true;
        step.PerformStep();
        EXPECT_TRUE(ai.Paused);
        step.DestroyStep();
        EXPECT_EQ(ai.Paused, before);
    }
}

TEST_F(BattleStepsTest, AForcedFormationReachesThePlayerAndABadOneChangesNothing) {
    Begin();
    Player& me = *Player::GetLocalPlayer();
    ForceBlockFormation step;
    // Five rows of five cells, the far row first: the 0 in third place of the first line is read
    // back at Pivot in the last row, Size - 1, and a -1 reads back as Empty, even at the centre.
    step.Formation = "-1,-1,0,-1,-1\n-1,-1,-1,-1,-1\n-1,-1,-1,-1,-1\n-1,-1,-1,-1,-1\n-1,-1,-1,-1,-1";
    step.PerformStep();
    EXPECT_EQ(me.CurrentBlockLayout->At(BlockLayout::Pivot, BlockLayout::Size - 1), 0);
    EXPECT_EQ(me.CurrentBlockLayout->At(BlockLayout::Pivot, BlockLayout::Pivot), BlockLayout::Empty);

    const auto before = me.CurrentBlockLayout;
    // Three cells do not make a five by five grid, so the layout set above has to survive.
    step.Formation = "-1,-1,0";
    step.PerformStep();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(me.CurrentBlockLayout, before);
}

TEST_F(BattleStepsTest, TheOpponentPlaysWhatTheTutorialDealsAndAnUnknownBlockIsSkipped) {
    Begin({.opponent = MatchSetup::Opponent::Computer});
    std::vector<std::string> added;
    // Listening for commands shows what a step asks of the simulation at once, with no frames to
    // run until a unit or block stands on the board.
    Sim().OnUserCommandAdded.Add(&Game(), [&](const UserCommand& command) { added.push_back(command.Describe()); });
    DeployUnit unit;
    unit.CardId = 1002;
    unit.x = 3;
    unit.z = 9;
    unit.PerformStep();
    DeployBlock block;
    block.BlockType = "NoSuchBlock";
    block.PerformStep();
    EXPECT_EQ(TakeErrors().size(), 1u);
    // One command from two steps: the unit's. The unknown block must not add a command that the
    // simulation would then have to cope with.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_NE(added[0].find("1002"), std::string::npos) << added[0];
    block.BlockType = BlockControl::Instance()->GetBlockData(0).m_BlockName;
    block.PerformStep();
    EXPECT_EQ(added.size(), 2u);

    Player& me = *Player::GetLocalPlayer();
    const int full = me.HitPoints;
    SetPlayerMaxHitpoints hitPoints;
    // Raising the maximum does not heal, so the hit points stay at full; lowering it to 1 pulls
    // them down too, which keeps HitPoints within MaxHitPoints.
    hitPoints.MaxHitPoints = full + 2;
    hitPoints.PerformStep();
    EXPECT_EQ(me.HitPoints, full);
    hitPoints.MaxHitPoints = 1;
    hitPoints.PerformStep();
    EXPECT_EQ(me.HitPoints, 1);
    EXPECT_EQ(me.MaxHitPoints, 1);
}

TEST_F(BattleStepsTest, BannedCellsStayBannedUntilTheyAreFreedAgain) {
    Begin();
    GameInputManager& input = *GameInputManager::Instance();
    using Coord = GameBoard::CellCoord;
    DisableBoardCells one;
    // The same cell given twice must be kept once.
    one.Exceptions = {{2, 2}, {2, 2}};
    one.PerformStep();
    EXPECT_TRUE(input.ForceNoPlacement);
    EXPECT_THAT(input.ForceNoPlacementExceptions, testing::ElementsAre(Coord{2, 2}));
    // A later ban replaces the exceptions of the earlier one; if they added up, {2, 2} would still
    // be open to placement.
    DisableBoardCells none;
    none.PerformStep();
    EXPECT_TRUE(input.ForceNoPlacementExceptions.empty());
    EnableBoardCells().PerformStep();
    EXPECT_FALSE(input.ForceNoPlacement);
}

TEST_F(BattleStepsTest, ACardPutInTheHandShowsInTheDockAndAHeldSimulationWaits) {
    Begin({.opponent = MatchSetup::Opponent::Computer});
    ForcePlayerCard card;
    card.CardId = 1007;
    card.Slot = 2;
    card.PerformStep();
    EXPECT_EQ(Dock::Instance()->m_UnitButtons[2]->DeckCard()->CardId(), 1007);

    ControlSimulation hold;
    hold.ResetOnStepEnd = true;
    hold.PerformStep();
    const Fixed64 before = Game().GameTime();
    Advance(1);
    EXPECT_EQ(Game().GameTime(), before);
    hold.DestroyStep();
    Advance(1);
    EXPECT_GT(Game().GameTime(), before);
}

TEST_F(BattleStepsTest, ACardFromAHandThatTheTutorialDealtIsPaidForOnceAtItsTurn) {
    Begin({.opponent = MatchSetup::Opponent::Computer});
    Player& me = *Player::GetLocalPlayer();
    ForcePlayerCard dealt;
    dealt.CardId = ShippedCards::Named("Tinker");
    dealt.Slot = 0;
    dealt.PerformStep();
    Step(2);
    me.SetMana(10);
    // A copy, so that the cost can still be asked for after the play, whatever the hand then does
    // with slot 0.
    const Deck::Card card = *me.CurrentHand->GetUnitCard(0);
    ASSERT_TRUE(
        GameInputManager::Instance()->TryPlaceUnit(&me, Board().GetCell(4, 2)->Owner().Position(), &card, nullptr, 0));
    EXPECT_EQ(me.Mana(), 10 - card.Details()->ManaCost());
    // The shown mana falls at once, while the command is still on its way: a card that costs 3
    // would show 7 here. Running past CommandDelay lets the simulation pay from TurnMana as well,
    // and the two must then agree.
    RunFrames(CommandDelay + 1);

    // The shared reckoning has paid, and nothing is left on its way to hold the shown mana down for the match.
    EXPECT_EQ(me.Mana(), me.TurnMana());
    EXPECT_LT(me.TurnMana(), 10);
}

TEST_F(BattleStepsTest, ANewDeckMakesANewHandOfItsCardsAndTheClockCanBeSet) {
    Begin();
    SetPlayerDeck deck;
    deck.Cards = {1001, 1001, 1001, 1001, 1002, 1002, 1002, 1002};
    deck.LocalPlayer = true;
    deck.PerformStep();
    Player& me = *Player::GetLocalPlayer();
    // The deck holds two ids only, so another id in any of the four slots would be a card left
    // over from the old hand.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_THAT(me.CurrentHand->GetUnitCard(slot)->CardId(), testing::AnyOf(1001, 1002)) << slot;
    EXPECT_EQ(me.CurrentDeck->m_Cards.size(), 8u);

    SetGameTime time;
    time.Time = 42;
    time.PerformStep();
    // The step sets the time that is left, not the time played.
    EXPECT_EQ(Game().GameTimeRemaining(), Fixed64(42));
}

TEST_F(BattleStepsTest, AMarkerSitsOnItsCellForItsStageAndOneOffTheBoardIsRefused) {
    Begin();
    SpawnTemplateAtCellStep marker;
    marker.Template = &Spawn("/Ring: {}");
    marker.x = 2;
    marker.z = 3;
    marker.PerformStep();
    GameObject& cell = Board().GetCell(2, 3)->Owner();
    ASSERT_EQ(cell.ChildCount(), 1);
    marker.DestroyStep();
    // The marker leaves its cell when a frame runs, so the children are counted after one.
    Step();
    EXPECT_EQ(cell.ChildCount(), 0);

    marker.x = 40;
    marker.PerformStep();
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(BattleStepsTest, APersonaTakesTheOpponentsPlaceNameDeckAndHitPoints) {
    Begin();
    AI_Persona persona;
    persona.m_DisplayName = "Pip";
    persona.m_StartingHitpoints = 3;
    persona.m_ForcedDeck = {1002, 1001};
    SetAIPersona step;
    step.Persona = &persona;
    step.PerformStep();
    // Without a computer opponent the step reports this and stops; the same step then works in the
    // next match, so a refusal leaves nothing behind in it.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"No AI player"});

    Begin({.opponent = MatchSetup::Opponent::Computer});
    step.PerformStep();
    Player& opponent = *Player::GetAIPlayer();
    EXPECT_EQ(opponent.Profile().DisplayName, "Pip");
    EXPECT_EQ(OpponentPlayerProfileDataSource::Instance().PlayerName.GetTypedValue(), "Pip");
    EXPECT_EQ(OpponentPlayerProfileDataSource::Instance().EquippedBannerData.GetTypedValue().BannerId, 2174);
    EXPECT_EQ(opponent.HitPoints, 3);
    for (const Deck::Card& card : opponent.CurrentDeck->m_Cards)
        EXPECT_THAT(card.CardId(), testing::AnyOf(1001, 1002));

    StartAIMatch().PerformStep();
}

TEST_F(BattleStepsTest, LaneCoversReplaceEarlierOnesAndLeaveTheMiddleOpen) {
    Begin();
    GameObject& root = Board().Owner();
    // Covers that were just replaced may still hang under the board until a frame runs. Leaving
    // out the doomed ones lets the test count right after a step.
    auto covers = [&] {
        std::vector<GameObject*> found;
        for (const auto& child : root.Children())
            if (child->Name() == ReduceBoardLanes::BlockerName && !child->IsDoomed())
                found.push_back(child.get());
        return found;
    };
    ReduceBoardLanes lanes;
    lanes.BlockerTemplate = &Spawn("/Cover: {}");
    lanes.DestroyOnStepEnd = false;
    lanes.RemainingLanes = 4;
    lanes.PerformStep();
    lanes.RemainingLanes = 2;
    lanes.PerformStep();
    const std::vector<GameObject*> pair = covers();
    // Were the covers of the four-lane step still there, four would be found.
    ASSERT_EQ(pair.size(), 2u);
    // Ten lanes with two open: four covered on each side, over the whole depth of the board.
    const float lane =
        Board().GetCell(1, 0)->Owner().LocalPosition().x - Board().GetCell(0, 0)->Owner().LocalPosition().x;
    EXPECT_FLOAT_EQ(pair[0]->LocalScale().x, 4 * lane);
    EXPECT_FLOAT_EQ(pair[0]->LocalPosition().x, -pair[1]->LocalPosition().x);
    // Lanes 0 to 3 are covered and 4 is the first open one, so the first cover of the pair is the
    // left one.
    EXPECT_LT(pair[0]->LocalPosition().x, Board().GetCell(4, 0)->Owner().LocalPosition().x);

    lanes.RemainingLanes = Board().NumLanes();
    lanes.PerformStep();
    EXPECT_TRUE(covers().empty());
    lanes.RemainingLanes = 3;
    lanes.DestroyOnStepEnd = true;
    lanes.PerformStep();
    EXPECT_EQ(covers().size(), 2u);
    lanes.DestroyStep();
    EXPECT_TRUE(covers().empty());
}

TEST_F(BattleStepsTest, TurningTheFormationAndItsManaBlocksCanBeSwitched) {
    Begin({.gameMode = "tutorial"});
    BlockButton& button = *Scenes::Find<BlockButton>();
    SetBlockRotationEnabled rotation;
    rotation.Enabled = false;
    rotation.PerformStep();
    EXPECT_FALSE(button.RotationEnabled);
    const auto before = Player::GetLocalPlayer()->CurrentBlockLayout;
    // Called directly, not by a tap, so the button itself has to honour the switch.
    button.RotateLayout();
    EXPECT_EQ(Player::GetLocalPlayer()->CurrentBlockLayout, before);

    // The switch is the mode's own, and outlives the match.
    EnableManaBricks bricks;
    bricks.Enable = false;
    bricks.PerformStep();
    EXPECT_FALSE(Rules("tutorial").formation_mana_bricks->enabled);
    EXPECT_TRUE(Rules("arena").formation_mana_bricks->enabled);
    // Without this, matches that later tests play in this mode would start with the mana blocks
    // off.
    bricks.Enable = true;
    bricks.PerformStep();
    EXPECT_TRUE(Rules("tutorial").formation_mana_bricks->enabled);
}

} // namespace
} // namespace Stonefray
