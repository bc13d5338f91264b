/*
 * Checks the tutorial steps that wait for something, such as time, a match state, damage, a click
 * or a toggle, inside a real match. Each test starts a match, arms a step by hand on a fresh
 * two-stage tutorial, causes the awaited event and looks at whether the stage number moved. The
 * steps live on the test's stack and not in the tutorial's stages, so the tests call DestroyStep
 * themselves where a stage would have ended.
 */
#include "tutorial/WaitSteps.h"

#include "battle/sim/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "support/MatchTest.h"
#include "tutorial/TutorialManager.h"

namespace Stonefray {
namespace {

/// Each wait is tried as the only step of the first of two stages of a running tutorial: it has advanced once the
/// second stage runs.
class WaitStepsTest : public MatchTest {
protected:
    template <class Wait>
    Wait& Arm(Wait& wait) {
        // Created on first use, because the tests call Begin or Load before they arm anything.
        // Later calls in the same test share it.
        if (!manager) {
            manager = Spawn("TutorialManager: {}").GetComponent<TutorialManager>();
            manager->SkipAll = false;
        }
        tutorial = Spawn("Tutorial: {Id: waits}").GetComponent<Tutorial>();
        // The stages are empty. Two are needed so that advancing moves the number from 0 to 1 and
        // doesn't complete the tutorial.
        tutorial->Stages.resize(2);
        tutorial->DoNext();
        wait.SourceTutorial = tutorial;
        wait.PerformStep();
        return wait;
    }
    /// Within two frames: the wait's own, and the tutorial's.
    bool Advanced() {
        Step(2);
        return tutorial->CurrentStage() > 0;
    }

    Ref<TutorialManager> manager;
    Ref<Tutorial> tutorial;
};

TEST_F(WaitStepsTest, ATimeWaitAdvancesAFrameAfterItsTimeUnlessItsStageEndsFirst) {
    Begin();
    WaitStep wait;
    Arm(wait);
    EXPECT_EQ(tutorial->CurrentStage(), 0);
    EXPECT_TRUE(Advanced());

    wait.Seconds = 0.5f;
    Arm(wait);
    // Ending the step before its half second is over must cancel the wait, so a whole second then
    // passes without effect.
    wait.DestroyStep();
    Advance(1);
    EXPECT_EQ(tutorial->CurrentStage(), 0);

    NextStep next;
    Arm(next);
    EXPECT_TRUE(Advanced());
}

TEST_F(WaitStepsTest, AStateWaitAdvancesAtOnceOnlyWhenTheMatchHasGotThere) {
    Begin();
    WaitForGameState laterOrNow;
    // The match is already past this state after Begin, so the step can advance only because
    // higher states are accepted.
    laterOrNow.State = GameState::GAME_INTRO_SEQUENCE;
    laterOrNow.AcceptAnyHigherState = true;
    Arm(laterOrNow);
    EXPECT_TRUE(Advanced());

    WaitForGameState exact;
    exact.State = GameState::GAME_OVER;
    Arm(exact);
    EXPECT_FALSE(Advanced());
    // Damage equal to all the hit points brings the match to its end, and with it the state the
    // step waits for.
    Player::GetRemotePlayer()->TakeDamage(Player::GetRemotePlayer()->HitPoints);
    RunUntil(GameState::GAME_OVER);
    EXPECT_TRUE(Advanced());
    exact.DestroyStep();

    WaitForGameState past;
    // GAME has come and gone by now. Waiting for exactly that state never advances, while the same
    // step armed again with higher states accepted does so at once.
    past.State = GameState::GAME;
    Arm(past);
    EXPECT_FALSE(Advanced());
    past.DestroyStep();
    past.AcceptAnyHigherState = true;
    Arm(past);
    EXPECT_TRUE(Advanced());
}

TEST_F(WaitStepsTest, TheStartWatchAsksEveryFrameOnceTheClockRunsAndNeverAfterItsStage) {
    // Load stops short of a running clock, unlike Begin, so the step can first be seen waiting.
    Load();
    WaitForGameStart start;
    Arm(start);
    EXPECT_FALSE(Advanced());
    while (!Game().IsGamePlaying())
        RunFrames(1);
    RunFrames(1);
    EXPECT_TRUE(Advanced());
    start.DestroyStep();

    // The clock is running already, so a watch that went on asking after DestroyStep would advance
    // here.
    Arm(start);
    start.DestroyStep();
    EXPECT_FALSE(Advanced());
}

TEST_F(WaitStepsTest, TheWallWatchSeesEveryChangeFromTheNextFrameOn) {
    Begin({.opponent = MatchSetup::Opponent::Computer});
    Player& opponent = *Player::GetRemotePlayer();
    WaitForBaseDamage wait;
    Arm(wait);
    EXPECT_FALSE(Advanced());
    opponent.TakeDamage(1);
    EXPECT_TRUE(Advanced());
    wait.DestroyStep();

    Arm(wait);
    // The change comes right after arming, with no frame between, and still counts. A rise is
    // noticed just as a loss is.
    opponent.HitPoints += 1;
    EXPECT_TRUE(Advanced());
    wait.DestroyStep();
    Arm(wait);
    wait.DestroyStep();
    opponent.TakeDamage(1);
    EXPECT_FALSE(Advanced());
}

TEST_F(WaitStepsTest, ButtonsAndTogglesAdvanceAtOnceOnlyWhenAskedAndFindTheirTargetByName) {
    Begin();
    // The wanted button sits on a child of the named target, so finding it takes a search by name
    // and then a search below the match. The button under "other" is there to be passed over.
    GameObject& panel = Spawn(R"(
/Other: {TutorialTarget: {Name: other}, Button: {}}
/Wanted: {TutorialTarget: {Name: wanted}, /Inner: {Button: {}, Toggle: {}}}
)");
    Button& wanted = *panel.Find("Wanted/Inner")->GetComponent<Button>();
    WaitForButtonClick click;
    click.ByTarget = true;
    click.m_parent = &panel;
    click.TargetName = "wanted";
    click.ForceImmediate = true;
    Arm(click);
    ASSERT_EQ(click.TargetButton.Get(), &wanted);
    wanted.OnClick()();
    // ForceImmediate moves the stage within the click itself, so no frame is run before looking.
    // Without it, further down, the click only asks and the stage moves in the frames of Advanced.
    EXPECT_EQ(tutorial->CurrentStage(), 1);
    click.DestroyStep();

    click.ForceImmediate = false;
    Arm(click);
    wanted.OnClick()();
    EXPECT_EQ(tutorial->CurrentStage(), 0);
    EXPECT_TRUE(Advanced());
    click.DestroyStep();

    WaitForButtonClick nowhere;
    nowhere.ByTarget = true;
    nowhere.m_parent = &Spawn("/Bare: {}");
    Arm(nowhere);
    EXPECT_EQ(TakeErrors().size(), 1u);

    Toggle& toggle = *panel.Find("Wanted/Inner")->GetComponent<Toggle>();
    // Starts the toggle in the on state without raising its event, so that setting it to on again
    // isn't the awaited change. Only the switch to off matches TargetToggleValue.
    toggle.SetIsOnWithoutNotify(true);
    WaitForToggleClick off;
    off.TargetToggle = &toggle;
    off.TargetToggleValue = false;
    Arm(off);
    toggle.SetIsOn(true);
    EXPECT_FALSE(Advanced());
    toggle.SetIsOn(false);
    EXPECT_TRUE(Advanced());
    off.DestroyStep();

    WaitForChildButtonClick child;
    child.Parent = &panel;
    // The panel has just two buttons, so index 5 finds none and arming logs one error. Index 0 is
    // then the button of Other, the first child.
    child.ChildIndex = 5;
    Arm(child);
    EXPECT_EQ(TakeErrors().size(), 1u);
    child.ChildIndex = 0;
    Arm(child);
    panel.Find("Other")->GetComponent<Button>()->OnClick()();
    EXPECT_TRUE(Advanced());
    child.DestroyStep();
}

} // namespace
} // namespace Stonefray
