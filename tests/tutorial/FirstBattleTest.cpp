// The first battle's tutorial as it ships, in its own game mode.

#include "battle/ai/PlayerAI.h"
#include "battle/sim/Hand.h"
#include "battle/sim/features/GameClock.h"
#include "battle/view/input/BlockButton.h"
#include "battle/view/input/BlockPlaceIndictor.h"
#include "battle/view/input/Dock.h"
#include "battle/view/input/GameInputManager.h"
#include "battle/view/input/UnitButton.h"
#include "battle/view/input/UnitPlaceIndictor.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Match.h"
#include "data/profile/PublicUserProfile.h"
#include "engine/core/Scenes.h"
#include "support/MatchTest.h"
#include "tutorial/BattleSteps.h"
#include "tutorial/TutorialManager.h"
#include "ui/binding/PlayerProfileDataSource.h"

namespace Stonefray {
namespace {

constexpr std::string_view FirstBattle = "game_tutorial_0_combined";
// What a placement indicator holds when no cell is forced.
constexpr int NotForced = -1;

// Brings the shipped tutorial to a chosen moment: OpenTutorialMatch stops while the board is
// shown, RunIntoPlay goes on from there, and SkipTo moves to a lesson by name. The Tutorial and
// Player references belong to the current match, so they must be fetched anew after another one is
// loaded.
class FirstBattleTest : public MatchTest {
protected:
    /// The tutorial match, with tutorials on, as its board is first shown.
    Tutorial& OpenTutorialMatch() {
        Load({.gameMode = "tutorial", .opponent = MatchSetup::Opponent::Computer});
        // The manager outlives the scene, as in the game.
        manager = TutorialManager::Instance();
        if (!manager)
            manager = Spawn("TutorialManager: {}").GetComponent<TutorialManager>();
        // The manager carries its progress from match to match. Without the reset, a tutorial
        // completed in an earlier round of the same test would not run again.
        manager->SkipAll = false;
        manager->ResetAll();
        // Relies on the GameState values being in the order of play. The extra frame afterwards
        // runs with the intro state already reached.
        while (Game().CurrentGamestate() < GameState::GAME_INTRO_SEQUENCE)
            RunFrames(1);
        RunFrames(1);
        return *Scenes::Find<Tutorial>();
    }

    /// On to the first frames of play.
    void RunIntoPlay() {
        while (!Game().IsGamePlaying())
            RunFrames(1);
        RunFrames(2);
    }

    /// The tutorial match at its first frame of play.
    Tutorial& BeginTutorialMatch() {
        Tutorial& tutorial = OpenTutorialMatch();
        RunIntoPlay();
        return tutorial;
    }

    /// Moves the tutorial on, as its waits would, until the named stage runs.
    static void SkipTo(Tutorial& tutorial, std::string_view stage) {
        // IsRunning is asked first because CurrentStage can be -1, which is no index into Stages.
        // The search goes forward only: for a stage already passed, the loop runs the tutorial to
        // its end and the assert fails. That assert leaves this function, not the test that called
        // it.
        while (tutorial.IsRunning() && tutorial.Stages[tutorial.CurrentStage()].Name != stage)
            tutorial.DoNext();
        ASSERT_TRUE(tutorial.IsRunning()) << stage;
    }

    TutorialManager* manager = nullptr;
};

TEST_F(FirstBattleTest, TheGentleOpponentIsInPlaceAndPausedBeforePlayAndTheLessonsStartWithIt) {
    // While the board is shown, before the panels arrive.
    Tutorial& tutorial = OpenTutorialMatch();
    ASSERT_TRUE(tutorial.IsRunning());
    EXPECT_EQ(tutorial.Stages[tutorial.CurrentStage()].Name, "setup");
    Player& opponent = *Player::GetAIPlayer();
    EXPECT_EQ(opponent.Profile().DisplayName, "Pip the Squire");
    EXPECT_EQ(OpponentPlayerProfileDataSource::Instance().PlayerName.GetTypedValue(), "Pip the Squire");
    EXPECT_EQ(opponent.MaxHitPoints, 6);
    EXPECT_EQ(opponent.HitPoints, 6);
    EXPECT_TRUE(opponent.AI()->Paused);
    EXPECT_EQ(Player::GetLocalPlayer()->CurrentHand->GetUnitCard(0)->CardId(), 1002);

    RunIntoPlay();
    EXPECT_EQ(tutorial.Stages[tutorial.CurrentStage()].Name, "welcome");
    EXPECT_EQ(opponent.HitPoints, 6);
    EXPECT_TRUE(opponent.AI()->Paused);
    EXPECT_EQ(Player::GetLocalPlayer()->CurrentHand->GetUnitCard(0)->CardId(), 1002);

    // A lesson has no clock, and a player who lingers over one is never hurt.
    GameClock& clock = *Game().GetFeature<GameClock>();
    const Player& player = *Player::GetLocalPlayer();
    // In the order in which the tutorial runs them, as SkipTo cannot go back. Four stays of 90
    // seconds make 360, twice the 180 of the match clock, so a clock that ran during lessons would
    // show.
    for (const std::string_view stage : {"welcome", "first_card", "mana", "goal"}) {
        SkipTo(tutorial, stage);
        RunSeconds(90);
        EXPECT_FALSE(clock.EnableTimeLimit) << stage;
        EXPECT_EQ(player.HitPoints, player.MaxHitPoints) << stage;
        EXPECT_TRUE(Game().IsGamePlaying()) << stage;
    }

    SkipTo(tutorial, "fight");
    EXPECT_FALSE(opponent.AI()->Paused);
    EXPECT_EQ(Game().BrickRechargeMultiplier, Fixed64(1));
    EXPECT_TRUE(clock.EnableTimeLimit);
    // The full time is still there, however long the lessons took.
    EXPECT_EQ(clock.GameTimeRemaining(), Fixed64(180));
}

TEST_F(FirstBattleTest, TheLessonThatAsksForAWaitForManaStartsWithTooLittle) {
    Tutorial& tutorial = BeginTutorialMatch();
    const Player& player = *Player::GetLocalPlayer();
    SkipTo(tutorial, "mana");
    // A player who lingers over the lesson about the bar sees it fill.
    RunSeconds(30);
    // The bar must already hold the price of the card; otherwise the next lesson would start with
    // too little by itself and the check below would prove nothing.
    ASSERT_GE(player.DisplayManaInt(), 4);
    SkipTo(tutorial, "mana_wait");
    RunFrames(1);
    const int cost = player.CurrentHand->GetUnitCard(0)->Details()->ManaCost();
    EXPECT_EQ(cost, 4) << "the line names the price";
    EXPECT_LT(player.DisplayManaInt(), cost) << "the wait that the line asks for";
    RunSeconds(8);
    EXPECT_GE(player.DisplayManaInt(), cost) << "and it is short";
}

TEST_F(FirstBattleTest, LeavingMidLessonLeavesNothingForTheNextMatch) {
    Tutorial& tutorial = BeginTutorialMatch();
    SkipTo(tutorial, "row_left");
    // These two make sure that there is something to leave behind before the match is dropped.
    EXPECT_NE(BlockPlaceIndictor::ForcePositionCellX, NotForced);
    EXPECT_FALSE(Scenes::Find<BlockButton>()->RotationEnabled);
    // Steps that no lesson uses yet, but which also must not outlive the battle.
    UnitPlaceIndictor::ForcePositionCellX = UnitPlaceIndictor::ForcePositionCellZ = 3;
    DisableBoardCells().PerformStep();
    ActivateDeployButtons lock;
    // RestoreOnStepEnd is not set and DestroyStep is not called, so nothing in the step itself
    // frees this button.
    lock.Buttons = {Ref<BaseDeployButton>(&*Dock::Instance()->m_UnitButtons[1])};
    lock.Active = false;
    lock.PerformStep();

    // The new match starts in the middle of the stage, so the clean state has to come from the
    // teardown or the new setup, not from a stage ending.
    Begin({.gameMode = "arena", .opponent = MatchSetup::Opponent::Computer});
    EXPECT_EQ(UnitPlaceIndictor::ForcePositionCellX, NotForced);
    EXPECT_EQ(BlockPlaceIndictor::ForcePositionCellX, NotForced);
    EXPECT_FALSE(GameInputManager::Instance()->ForceNoPlacement);
    EXPECT_TRUE(Scenes::Find<BlockButton>()->RotationEnabled);
    for (const auto& button : Dock::Instance()->m_UnitButtons)
        EXPECT_FALSE(button->StoredForceUnavailable());
    EXPECT_FALSE(Player::GetAIPlayer()->AI()->Paused);
    EXPECT_NE(Player::GetAIPlayer()->Profile().DisplayName, "Pip the Squire");
    // Compared with the new opponent's own profile, so a panel that still showed the old name
    // would fail whatever the new one is.
    EXPECT_EQ(OpponentPlayerProfileDataSource::Instance().PlayerName.GetTypedValue(),
              Player::GetAIPlayer()->Profile().DisplayName);
    EXPECT_EQ(Game().BrickRechargeMultiplier, Fixed64(1));
    for (std::string_view mode : {"tutorial", "arena"})
        EXPECT_TRUE(Rules(mode).formation_mana_bricks->enabled) << mode;
    // The arena has a Tutorial too; -1 means that it has not entered a stage.
    EXPECT_EQ(Scenes::Find<Tutorial>()->CurrentStage(), -1);
}

TEST_F(FirstBattleTest, AMatchThatEndsInAnyLessonCompletesTheTutorialWonOrLost) {
    for (const std::string_view stage : {"win", "row_left", "welcome"})
        for (const bool won : {true, false}) {
            Tutorial& tutorial = BeginTutorialMatch();
            SkipTo(tutorial, stage);
            // Fetched inside the loop, since each round loads a match with new players. Damage
            // equal to all the hit points left ends the match at once.
            Player& loser = won ? *Player::GetAIPlayer() : *Player::GetLocalPlayer();
            loser.TakeDamage(loser.HitPoints);
            RunUntil(GameState::GAME_OVER);
            // Two frames for each stage, enough to run through all that remain even from the early
            // "welcome".
            Step(2 * static_cast<int>(tutorial.Stages.size()));
            EXPECT_EQ(Game().LocalPlayerResult(), won ? Constants::Result::Win : Constants::Result::Lose);
            EXPECT_TRUE(manager->IsComplete(FirstBattle)) << stage << won;
            EXPECT_FALSE(tutorial.IsRunning()) << stage << won;
        }
}

} // namespace
} // namespace Stonefray
