/*
 * Exercises the tutorial steps that work on screens: lifting a button over a dimmed background,
 * dialogue lines, pointing hands, input locks and the wait for a click. The tests show a small
 * text layout or a shipped resource, run a step, then tap or let time pass and look at the result.
 * Some call PerformStep and DestroyStep by hand to see one effect alone; others put the step into
 * a Tutorial with StageWith and call DoNext, so that the change of stage does the work. Frames are
 * run in between, because removed objects and stage changes settle there.
 */
#include "support/UITest.h"
#include "tutorial/HandHints.h"
#include "tutorial/ScreenSteps.h"
#include "tutorial/TutorialDialogue.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/WaitSteps.h"

#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/screens/MainFrameController.h"
#include "ui/scroll/Swipie.h"

namespace Stonefray {
namespace {

class HubTutorialTest : public UITest {
protected:
    HubTutorialTest() {
        manager = Spawn("TutorialManager: {}").GetComponent<TutorialManager>();
        manager->SkipAll = false;
    }
    // Runs while the members still exist. The click listeners hold this fixture, so the buttons
    // have to go before the clicked list does.
    ~HubTutorialTest() override { Scenes::UnloadEverything(); }

    /// A tutorial whose one stage holds the given step, which the test keeps a hand on.
    template <class T>
    T& StageWith(std::unique_ptr<T> step) {
        // Taken before the moves below. They hand over the pointer and leave the step where it is
        // on the heap, so the reference holds for as long as the stage keeps the step. The
        // tutorial is not started here: the caller either performs the step or calls DoNext.
        T& kept = *step;
        Tutorial& tutorial = *Spawn("Tutorial: {Id: tour}").GetComponent<Tutorial>();
        step->SourceTutorial = &tutorial;
        TutorialStage stage;
        stage.Steps.push_back(std::move(step));
        tutorial.Stages.push_back(std::move(stage));
        tutorials.push_back(&tutorial);
        return kept;
    }

    void Clicks(std::string_view path) {
        // The name is captured as its own string, because the listener outlives this call and a
        // view might not.
        At<Button>(path).OnClick().Listeners.Add(
            this, [this, name = std::string(path)](const Variant&) { clicked.push_back(name); });
    }

    TutorialManager* manager = nullptr;
    std::vector<Ref<Tutorial>> tutorials;
    std::vector<std::string> clicked;
};

// The row has room for its buttons: three of 100 and two gaps of 10 make 320 of its 330. Hidden
// and Locked are the two kinds of target that cannot be pressed, and Backing starts inactive, so
// finding it active means that a step dimmed the screen.
constexpr std::string_view Screen = R"(
/Row:
  RectTransform: {Anchor: Top, Size: [330, 100], Offset: [0, -200]}
  HorizontalLayout: {Spacing: 10}
  /A: {RectTransform: {Size: [100, 100]}, Image: {}, Button: {}}
  /B: {RectTransform: {Size: [100, 100]}, Image: {}, Button: {}}
  /C: {RectTransform: {Size: [100, 100]}, Image: {}, Button: {}}
/Hidden: {active: false, RectTransform: {Size: 50}, Button: {}}
/Locked: {RectTransform: {Anchor: Bottom, Size: 50}, Button: {m_Interactable: false}}
/Blocker:
  RectTransform: {}
  InputBlocker: {BackingImage: Backing}
  /Backing: {active: false, RectTransform: {}, Image: {Colour: "#000000"}}
)";

TEST_F(HubTutorialTest, AHighlightLiftsOneElementOverTheDimmingAndPutsItBackInItsPlace) {
    GameObject& root = Show(Screen);
    for (std::string_view name : {"Row/A", "Row/B", "Row/C"})
        Clicks(name);
    // Measured before anything is lifted; the checks that nothing moves on the screen compare with
    // these.
    const Rect a = At("Row/A").ScreenRect(), b = At("Row/B").ScreenRect(), c = At("Row/C").ScreenRect();

    auto step = std::make_unique<HighlightUI>();
    step->TargetUI = root.Find("Row/B");
    HighlightUI& highlight = *step;
    StageWith(std::move(step));
    highlight.PerformStep();
    Step();
    GameObject& lifted = *highlight.GetTarget();
    EXPECT_EQ(lifted.Parent(), &root);
    // The last child is drawn over its siblings, so the lifted button has to be last to stand
    // above the dimming.
    EXPECT_EQ(lifted.SiblingIndex(), root.ChildCount() - 1);
    EXPECT_TRUE(highlight.Blocker()->IsActive());
    EXPECT_FLOAT_EQ(At<Image>("Backing").Alpha(), 0.65f);
    // In its old place a stand-in holds the room, so neither the element nor its siblings move on the screen.
    EXPECT_EQ(RectTransform::Of(lifted).ScreenRect(), b);
    EXPECT_EQ(At("Row/A").ScreenRect(), a);
    EXPECT_EQ(At("Row/C").ScreenRect(), c);

    // All three are tapped where they are seen. The backing takes the presses on A and C, and B
    // gets its own because it lies above.
    Tap(a.Centre());
    Tap(c.Centre());
    Tap(b.Centre());
    EXPECT_THAT(clicked, testing::ElementsAre("Row/B"));

    // A screen that is still sliding in takes the lifted element along.
    GameObject& row = *root.Find("Row");
    row.SetLocalPosition(row.LocalPosition() + Vector3(0, -40, 0));
    Step();
    // Compares how far each one moved, not where it is, so the scale between layout units and
    // screen units plays no part. The next check makes sure that the row moved at all; two zeros
    // would also be equal.
    EXPECT_FLOAT_EQ(RectTransform::Of(lifted).ScreenRect().y - b.y, At("Row/A").ScreenRect().y - a.y);
    EXPECT_NE(At("Row/A").ScreenRect().y, a.y);
    // Put back before the highlight ends, as the rectangles below are compared with those from the
    // start.
    row.SetLocalPosition(row.LocalPosition() + Vector3(0, 40, 0));
    Step();

    highlight.DestroyStep();
    Step();
    EXPECT_EQ(lifted.Parent(), root.Find("Row"));
    // Index 1 is between A and C. Appended at the end instead, B would swap places with C in the
    // row. Three children show that the object which held its room is gone as well.
    EXPECT_EQ(lifted.SiblingIndex(), 1);
    EXPECT_EQ(root.Find("Row")->ChildCount(), 3);
    EXPECT_FALSE(root.Find("Blocker/Backing")->ActiveSelf());
    EXPECT_EQ(At("Row/B").ScreenRect(), b);
    EXPECT_EQ(At("Row/C").ScreenRect(), c);
    Tap(a.Centre());
    EXPECT_THAT(clicked, testing::ElementsAre("Row/B", "Row/A"));
}

TEST_F(HubTutorialTest, AnElementLiftedWhileItsScreenGrowsInGrowsWithItAndGoesBackAtItsOwnSize) {
    GameObject& root = Show(Screen);
    const Rect b = At("Row/B").ScreenRect();
    // Scaling up and back leaves small rounding errors, so the rectangles are compared within a
    // hundredth and not for equality.
    const auto expectNear = [](const Rect& got, const Rect& wanted) {
        EXPECT_NEAR(got.x, wanted.x, 0.01f);
        EXPECT_NEAR(got.y, wanted.y, 0.01f);
        EXPECT_NEAR(got.width, wanted.width, 0.01f);
        EXPECT_NEAR(got.height, wanted.height, 0.01f);
    };
    // A popup begins its animation small.
    GameObject& row = *root.Find("Row");
    // At 0.6 the button of 100 shows as 60. A lift that froze this size would leave it at 60 once
    // the row has grown; it has to follow up to the full rectangle.
    row.SetLocalScale(Vector3(0.6f));
    Step();
    HighlightUI highlight;
    highlight.TargetUI = root.Find("Row/B");
    highlight.PerformStep();
    Step();
    row.SetLocalScale(Vector3(1));
    Step();
    expectNear(RectTransform::Of(*highlight.GetTarget()).ScreenRect(), b);

    highlight.DestroyStep();
    Step();
    // Whatever scale the button needed while it was lifted must not stay on it, or it would be
    // scaled twice under its own parent.
    EXPECT_EQ(root.Find("Row/B")->LocalScale(), Vector3(1));
    expectNear(At("Row/B").ScreenRect(), b);
}

TEST_F(HubTutorialTest, NothingIsDimmedAroundAnElementThatDoesNotShowOrTakesNoPress) {
    GameObject& root = Show(Screen);
    Clicks("Row/A");
    // With the screen dimmed around a target that cannot be pressed, the backing would take the
    // taps and the player would have no way on.
    for (std::string_view name : {"Hidden", "Locked"}) {
        HighlightUI highlight;
        highlight.TargetUI = root.Find(name);
        highlight.PerformStep();
        Step();
        EXPECT_FALSE(root.Find("Blocker/Backing")->ActiveSelf()) << name;
        highlight.DestroyStep();
    }
    Tap(CentreOf("Row/A"));
    EXPECT_THAT(clicked, testing::ElementsAre("Row/A"));
}

TEST_F(HubTutorialTest, ScreenStepsGiveBackWhatTheyFoundWhenTheirStageEnds) {
    GameObject& root = Show(R"(
/On: {}
/Off: {active: false}
/Frame:
  MainFrameController: {GlobalInputBlocker: ./Blocker}
  /Blocker: {active: false}
/Pager:
  RectTransform: {Size: [300, 300]}
  SwipieController: {}
  Swipie: {contentRoot: View}
  /View: {RectTransform: {}}
)");
    // Switched flags come back as they were before the stage, even when changed meanwhile.
    SetActiveStep flip;
    // One object starts on and one off, so a step that simply set the opposite of Active at its
    // end would get Off wrong.
    flip.objects = {root.Find("On"), root.Find("Off")};
    flip.Active = false;
    flip.PerformStep();
    EXPECT_FALSE(root.Find("On")->ActiveSelf());
    root.Find("Off")->SetActive(true);
    flip.DestroyStep();
    EXPECT_TRUE(root.Find("On")->ActiveSelf());
    EXPECT_FALSE(root.Find("Off")->ActiveSelf());

    // The pager's own flag is saved, not the frame-wide state, so a locked frame does not leave it locked.
    MainFrameController& frame = *MainFrameController::Instance();
    auto& pager = At<Swipie>("Pager");
    auto lockFrame = std::make_unique<SetMainScreenSwipieEnabled>();
    SetMainScreenSwipieEnabled& lock = StageWith(std::move(lockFrame));
    lock.PerformStep();
    EXPECT_FALSE(frame.IsInputEnabled());
    // The pager reports itself disabled because the frame is locked. Its own flag is still on,
    // which is what OwnInputEnabled tells further down.
    EXPECT_FALSE(pager.InputEnabled());
    SetTargetSwipieEnabled swipe;
    swipe.TargetSwipie = &pager;
    swipe.RestoreOnStepEnd = true;
    swipe.PerformStep();
    swipe.DestroyStep();
    EXPECT_TRUE(pager.OwnInputEnabled());

    // With ResetOnStepEnd the frame's input comes back; so it does when the scene goes in the middle of the stage.
    lock.DestroyStep();
    EXPECT_TRUE(frame.IsInputEnabled());
    Tutorial& tutorial = *tutorials.back();
    // Starts the tutorial at its first stage, which performs the same lock again, this time under
    // the tutorial's control.
    tutorial.DoNext();
    EXPECT_FALSE(frame.IsInputEnabled());
    // Here nobody calls DestroyStep, so the tutorial's own end has to give the input back. The
    // reference is dead after this and must not be used again.
    Destroy(&tutorial.Owner());
    Step();
    EXPECT_TRUE(frame.IsInputEnabled());
}

TEST_F(HubTutorialTest, ALessonThatLocksTheHubIsStillDismissedByATapOnItsLine) {
    Show(R"(
/Frame: {inherits: UI/MainFrame}
/Dialogue: {inherits: Tutorial/HubDialogue}
)");
    StageWith(std::make_unique<SetMainScreenSwipieEnabled>());
    Tutorial& tutorial = *tutorials.back();
    auto owned = std::make_unique<DialogueStep>();
    // StageWith sets this for the step that it is given; a step added to the stage afterwards
    // needs it set by hand.
    owned->SourceTutorial = &tutorial;
    owned->Text = "Cut gems upgrade what you have.";
    owned->TapToDismiss = true;
    tutorial.Stages.front().Steps.push_back(std::move(owned));
    // An empty stage to land on: moving on then shows as CurrentStage 1, with the tutorial still
    // running.
    tutorial.Stages.push_back({});
    tutorial.DoNext();
    Step();
    ASSERT_FALSE(MainFrameController::Instance()->IsInputEnabled());

    // The first tap shows the whole line, the second dismisses it, and the hub's input comes back with the stage.
    Tap(CentreOf("Dialogue/Box"));
    Step();
    Tap(CentreOf("Dialogue/Box"));
    Step();
    EXPECT_EQ(tutorial.CurrentStage(), 1);
    EXPECT_TRUE(MainFrameController::Instance()->IsInputEnabled());
}

TEST_F(HubTutorialTest, TheDialogueRevealsItsLineAndTheFirstTapOnlyShowsItAll) {
    GameObject& root = Show(R"(
/Tall: {RectTransform: {Anchor: Top, Size: [1080, 1920]}}
/Dialogue:
  tag: TutorialDialogue
  RectTransform: {}
  TutorialDialogue: {Box: Box, TargetText: Box/Text, Background: Dim, CanvasRect: Tall}
  /Dim: {RectTransform: {}, Image: {Colour: "#00000080"}}
  /Box:
    RectTransform: {Anchor: Top, Size: [400, 100]}
    /Text: {RectTransform: {}, Label: {}}
)");
    auto& dialogue = At<TutorialDialogue>("Dialogue");
    auto& text = At<Label>("Dialogue/Box/Text");
    auto owned = std::make_unique<DialogueStep>();
    owned->Text = std::string(100, 'x');
    owned->TapToDismiss = true;
    owned->offset = 0.25f;
    DialogueStep& line = StageWith(std::move(owned));
    Tutorial& tutorial = *tutorials.back();
    tutorial.Stages.push_back({});
    tutorial.DoNext();
    EXPECT_TRUE(root.Find("Dialogue/Box")->ActiveSelf());
    EXPECT_TRUE(root.Find("Dialogue/Dim")->ActiveSelf());
    // The offset is a share of the canvas height, down from the top anchor: 0.25 of 1920 is 480.
    EXPECT_FLOAT_EQ(At("Dialogue/Box").AnchoredPosition().y, -480);
    // The layout gives the image an alpha of about a half (80 in hex is 128 of 255); the dialogue
    // sets its own.
    EXPECT_FLOAT_EQ(At<Image>("Dialogue/Dim").Alpha(), 0.65f);

    // Fifty letters a second: a hundred show after two seconds.
    Advance(1.9f);
    EXPECT_FALSE(dialogue.RevealFinished());
    EXPECT_LT(text.MaxVisibleCharacters(), 100);
    Advance(0.15f);
    EXPECT_TRUE(dialogue.RevealFinished());

    // A tap while the line appears shows it whole and does not dismiss it; the next tap does.
    line.Text = "Short";
    line.PerformStep();
    Tap(CentreOf("Dialogue/Box"));
    EXPECT_TRUE(dialogue.RevealFinished());
    Step();
    EXPECT_EQ(tutorial.CurrentStage(), 0);
    Tap(CentreOf("Dialogue/Box"));
    Step();
    EXPECT_EQ(tutorial.CurrentStage(), 1);
    EXPECT_FALSE(root.Find("Dialogue/Box")->ActiveSelf());

    // An empty line never completes by time; without TapToDismiss nothing dims, whatever BlocksInput says.
    DialogueStep empty;
    empty.BlocksInput = true;
    empty.PerformStep();
    // Far longer than a line of no letters could take, so time alone cannot be what finishes it.
    Advance(5);
    EXPECT_FALSE(dialogue.RevealFinished());
    EXPECT_FALSE(root.Find("Dialogue/Dim")->ActiveSelf());
    // A corner well away from the box: the tap does not have to hit the line to finish it.
    Tap({10, 10});
    EXPECT_TRUE(dialogue.RevealFinished());
    empty.DestroyStep();
}

TEST_F(HubTutorialTest, TheDialogueSpansTheWidthAtItsAnchorAndATapAnywhereReachesIt) {
    GameObject& root = Show(R"(
/Elsewhere: {RectTransform: {Anchor: Bottom, Size: 100}, Image: {}, Button: {}}
/Dialogue:
  tag: TutorialDialogue
  RectTransform: {}
  TutorialDialogue: {Box: Box, TargetText: Box/Text, Background: Dim}
  /Dim: {RectTransform: {}, Image: {}}
  /Box:
    RectTransform: {Anchor: Centre, Size: [400, 100], Offset: [0, -30]}
    /Text: {RectTransform: {}, Label: {}}
)");
    using enum DialogueStep::DialogueAnchoring;
    const struct {
        // One number serves for both anchors and the pivot: 1 is the top edge, 0.5 the middle and
        // 0 the bottom. Across, the anchors go from 0 to 1, which stretches the box over the width
        // although the layout anchors it at the centre.
        DialogueStep::DialogueAnchoring anchoring;
        float y;
    } cases[] = {{Top, 1}, {Middle, 0.5f}, {Bottom, 0}};
    for (const auto& [anchoring, y] : cases) {
        SCOPED_TRACE(y);
        DialogueStep line;
        line.Text = "Hello";
        line.Anchoring = anchoring;
        line.PerformStep();
        const RectTransform& box = At("Dialogue/Box");
        EXPECT_EQ(box.AnchorMin(), Vector2(0, y));
        EXPECT_EQ(box.AnchorMax(), Vector2(1, y));
        EXPECT_EQ(box.Pivot(), Vector2(0.5f, y));
        EXPECT_EQ(box.AnchoredPosition().y, -30) << "no canvas is given, so the box keeps its place";
        line.DestroyStep();
    }

    // Without the dimming a tap far from the box, on a button of the screen, still shows the line and then
    // dismisses it.
    auto owned = std::make_unique<DialogueStep>();
    owned->Text = "A line that takes a while to appear";
    owned->TapToDismiss = true;
    // Without the dimming, nothing lies between the tap and the button under it, so both have to
    // hear the same press.
    owned->BlocksInput = false;
    StageWith(std::move(owned));
    Tutorial& tutorial = *tutorials.back();
    tutorial.Stages.push_back({});
    tutorial.DoNext();
    EXPECT_FALSE(root.Find("Dialogue/Dim")->ActiveSelf());
    auto& dialogue = At<TutorialDialogue>("Dialogue");
    Clicks("Elsewhere");
    Tap(CentreOf("Elsewhere"));
    EXPECT_TRUE(dialogue.RevealFinished());
    EXPECT_EQ(tutorial.CurrentStage(), 0);
    Tap(CentreOf("Elsewhere"));
    Step();
    EXPECT_EQ(tutorial.CurrentStage(), 1);
    EXPECT_FALSE(root.Find("Dialogue/Box")->ActiveSelf());
    // One click for the tap that showed the line and one for the tap that dismissed it.
    EXPECT_EQ(clicked.size(), 2u) << "the screen under the line hears the taps too";
}

TEST_F(HubTutorialTest, APlacedHandPointsItsWayAndPulses) {
    GameObject& root = Show("/Target: {RectTransform: {Size: 100}}\n/Hand: {active: false, RectTransform: {Size: 20}}");
    // Right is left mirrored by a negative x scale, and the bottom directions add a quarter turn.
    // A mirrored hand has to turn the other way, hence -90 for BottomRight.
    const struct {
        SpawnTappyHand::PointerDirection direction;
        float scaleX, turn;
    } cases[] = {{SpawnTappyHand::PointerDirection::TopLeft, 1, 0},
                 {SpawnTappyHand::PointerDirection::TopRight, -1, 0},
                 {SpawnTappyHand::PointerDirection::BottomLeft, 1, 90},
                 {SpawnTappyHand::PointerDirection::BottomRight, -1, -90}};
    for (const auto& c : cases) {
        SpawnTappyHand step;
        step.HandTemplate = root.Find("Hand");
        step.Target = root.Find("Target");
        step.Direction = c.direction;
        step.PerformStep();
        GameObject& hand = *step.SpawnedHand();
        EXPECT_EQ(hand.Parent(), root.Find("Target"));
        EXPECT_FLOAT_EQ(hand.LocalScale().x, c.scaleX) << EnumName(c.direction);
        // The remainder treats angles a full turn apart as the same: a hand read back at 270 for a
        // wanted -90 differs by 360, which gives 0.
        EXPECT_NEAR(std::remainder(hand.LocalEuler().z - c.turn, 360.f), 0, 0.01f) << EnumName(c.direction);
        Advance(1);
        // The pulse takes two seconds: half as large again after one, back after the other. It
        // multiplies the signed scale, so a mirrored hand goes to -1.5 and stays mirrored.
        EXPECT_NEAR(hand.LocalScale().x, 1.5f * c.scaleX, 0.02f);
        Advance(1);
        EXPECT_NEAR(hand.LocalScale().x, c.scaleX, 0.02f);
        step.DestroyStep();
        Step();
        EXPECT_EQ(root.Find("Target")->ChildCount(), 0);
    }
}

TEST_F(HubTutorialTest, TheHandPointsFromBesideALabelAndNeverCoversIt) {
    GameObject& root = Show(R"(
/Button:
  RectTransform: {Size: [232, 72]}
  /Label: {Label: {Style: label, Size: 26, Wrap: false, Text: Unlock}}
)");
    // The size of the words themselves. The label's rectangle need not fit its text, and it is the
    // text that must stay readable.
    const Vector2 words = At<Label>("Button/Label").PreferredSize();
    const Rect button = At("Button").ScreenRect();
    // The press takes the finger a little way off its target and back.
    constexpr float Reach = 16;
    // The button grown by Reach on every side: 232 by 72 becomes 264 by 104. The hand has to touch
    // this area, so one parked far from the button would fail too.
    const Rect near{button.x - Reach, button.y - Reach, button.width + 2 * Reach, button.height + 2 * Reach};
    const Rect label{button.Centre().x - words.x / 2, button.Centre().y - words.y / 2, words.x, words.y};
    const auto overlap = [](const Rect& a, const Rect& b) {
        // Strict comparisons, so rectangles that merely share an edge do not overlap.
        return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
    };
    using Direction = SpawnTappyHand::PointerDirection;
    const struct {
        const char* hand;
        Direction direction;
    } cases[] = {{"Tutorial/Hand", Direction::TopLeft},
                 {"Tutorial/HandRight", Direction::BottomLeft},
                 {"Tutorial/HandLeft", Direction::BottomRight}};
    for (const auto& c : cases) {
        SpawnTappyHand step;
        step.HandTemplate = Resources::Load<GameObject>(c.hand);
        step.Target = root.Find("Button");
        step.Direction = c.direction;
        step.PerformStep();
        const RectTransform& hand = *step.SpawnedHand()->GetComponent<RectTransform>();
        // Through a whole press and pulse.
        for (int frame = 0; frame < 40; ++frame) {
            Advance(0.05f);
            const Rect drawn = hand.ScreenRect();
            ASSERT_FALSE(overlap(drawn, label)) << c.hand << " at frame " << frame;
            ASSERT_TRUE(overlap(drawn, near)) << c.hand << " keeps to its target";
        }
        step.DestroyStep();
        Step();
    }
}

TEST_F(HubTutorialTest, ADraggingHandFadesOnlyWhenItHasAGraphicAndCountsChildrenFromTheEnd) {
    GameObject& root = Show(R"(
/Plain: {active: false}
/Drawn: {active: false, RectTransform: {Size: 20}, Image: {}}
/From:
  /First: {RectTransform: {Anchor: TopLeft, Size: 10}}
  /Last: {RectTransform: {Anchor: BottomRight, Size: 10}}
/To: {RectTransform: {Anchor: Bottom, Size: 10}}
)");
    TutorialHandAnim plain;
    plain.Play(root.Find("Plain"), &root, {0, 0, 0}, {10, 0, 0}, 1);
    // An object without a graphic has nothing to fade, so the loop is just the one second of
    // travel.
    EXPECT_FLOAT_EQ(plain.LoopSeconds(), 1);
    TutorialHandAnim drawn;
    drawn.Play(root.Find("Drawn"), &root, {0, 0, 0}, {10, 0, 0}, 1);
    // With an Image the two fades are added to the travel: 0.4 + 1 + 0.125 makes 1.525 seconds.
    EXPECT_FLOAT_EQ(drawn.LoopSeconds(), 0.4f + 1 + 0.125f);
    drawn.Stop();
    Step();
    EXPECT_EQ(drawn.Hand(), nullptr);

    auto& draggy = *root.AddComponent<DraggyHand>();
    draggy.PointerTemplate = root.Find("Drawn");
    draggy.TargetParent = &root;
    draggy.Start = root.Find("From");
    draggy.StartIsChild = true;
    // A negative index counts from the end, so -1 is Last. First and Last sit in opposite corners,
    // which lets the position below tell them apart.
    draggy.StartChildIndex = -1;
    draggy.Finish = root.Find("To");
    // Called by hand with true and later false, to start and stop the hand without a state change
    // in the tutorial.
    draggy.OnStatechanged(true);
    ASSERT_TRUE(draggy.HandAnim().Hand());
    EXPECT_TRUE(DraggyHand::Approx(draggy.HandAnim().Hand()->Position(), root.Find("From/Last")->Position()));
    draggy.OnStatechanged(false);
    EXPECT_EQ(draggy.HandAnim().Hand(), nullptr);
}

TEST_F(HubTutorialTest, AButtonWaitAdvancesOnItsClickAndIsDisarmedWithItsStage) {
    GameObject& root = Show("/Go: {RectTransform: {Size: 100}, Image: {}, Button: {}}\n/Stays: {}\n"
                            "/Guard: {DisableInTutorial: {}}");
    auto owned = std::make_unique<WaitForButtonClick>();
    owned->TargetButton = &At<Button>("Go");
    StageWith(std::move(owned));
    Tutorial& tutorial = *tutorials.back();
    tutorial.Stages.push_back({});
    tutorial.DoNext();
    Tap(CentreOf("Go"));
    Step();
    EXPECT_EQ(tutorial.CurrentStage(), 1);
    // The button is still there and still takes the press. If the wait were left armed, this tap
    // would move the tutorial on past the empty stage.
    Tap(CentreOf("Go"));
    Step();
    EXPECT_EQ(tutorial.CurrentStage(), 1);
    // Outside a match of the tutorial mode a guarded object stays.
    EXPECT_TRUE(root.Find("Guard")->ActiveSelf());
}

} // namespace
} // namespace Stonefray
