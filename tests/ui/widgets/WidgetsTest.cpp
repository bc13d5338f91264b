/*
 * Puts small widget scenes, written as text, through touches, frames and direct calls, and checks
 * the labels, switches, positions and events that come out. Each test shows its own scene and
 * looks its widgets up by path. Several scenes wire an event to a Label or another object by name,
 * so that the outcome can be read from the scene itself; where events have to be counted, a
 * listener adds to a local variable.
 */
#include "engine/core/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/UITest.h"
#include "ui/widgets/AnimCallback.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ButtonCompanions.h"
#include "ui/widgets/NumberInterpolator.h"
#include "ui/widgets/ProgressBars.h"
#include "ui/widgets/Toggles.h"

namespace Stonefray {
namespace {

using namespace testing;

class WidgetsTest : public UITest {
public:
    bool IsActive(std::string_view path) { return At<Component>(path).Owner().ActiveSelf(); }
};

TEST_F(WidgetsTest, AButtonForOneUseIsGreyUntilItIsShownAgain) {
    Show("/Go: {inherits: UI/Button, BasicButton: {UseOnce: true}}");
    auto& button = At<BasicButton>("Go");
    int clicks = 0;
    button.OnClickedEvent().Listeners.Add(this, [&](const Variant&) { ++clicks; });
    Press(CentreOf("Go"));
    Advance(0.2f);
    EXPECT_LT(At("Go/Face").Owner().LocalScale().x, 1);
    Release();
    // The second tap must neither count nor leave the face shrunk: the one use is spent.
    Tap(CentreOf("Go"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(At("Go/Face").Owner().LocalScale().x, 1);
    EXPECT_EQ(At<Image>("Go/Face").Desaturate(), 1);

    // Click in code still counts on a spent button, which makes two; going off and on again renews
    // the use, so the tap makes three.
    button.Click();
    button.Owner().SetActive(false);
    button.Owner().SetActive(true);
    Tap(CentreOf("Go"));
    EXPECT_EQ(clicks, 3);
}

TEST_F(WidgetsTest, AButtonGrowsABadgeWhenItHasSomethingToCount) {
    GameObject& root = Show("/Go: {inherits: UI/Button}");
    EXPECT_EQ(root.Find("Go/Badge"), nullptr);
    At<BasicButton>("Go").SetNotificationCount(1234);
    EXPECT_EQ(At<Label>("Go/Badge/Count").Text(), "1,234");
    // Zero hides the badge but keeps the object, which the lookup below still has to find.
    At<BasicButton>("Go").SetNotificationCount(0);
    EXPECT_FALSE(IsActive("Go/Badge"));
}

TEST_F(WidgetsTest, AHijackerBorrowsAButtonWhileItIsActive) {
    Show(R"(
/Go: {inherits: UI/Button, with: {click: Said#Label.SetText(own)}}
/Said: {Label: }
/Thief:
  ButtonHijacker: {TargetButton: Go, NewOnClickEvent: [Said#Label.SetText(stolen), GameObject.SetActive(false)]})");
    // The first tap runs the thief's list, which ends by switching the thief off, so the second
    // tap gets the button's own event.
    for (const char* expected : {"stolen", "own"}) {
        Tap(CentreOf("Go"));
        EXPECT_EQ(At<Label>("Said").Text(), expected);
    }
}

TEST_F(WidgetsTest, AToggleRemembersItsStateOnlyUnderAKey) {
    const std::string scene = R"(
/Kept: {ButtonToggle: {ShouldPersist: true, PrefsKey: hints, OnToggled: Lamp#GameObject.SetActive}}
/Plain: {ButtonToggle: }
/Lamp: {Label: })";
    Show(scene);
    At<ButtonToggle>("Kept").Toggle();
    At<ButtonToggle>("Plain").Toggle();
    EXPECT_FALSE(Preferences::HasKey(""));
    // A new scene starts with the lamp on. Kept was toggled once, from on to off, so it is the
    // state stored under hints that switches the lamp off here.
    Show(scene);
    EXPECT_FALSE(IsActive("Lamp"));
}

TEST_F(WidgetsTest, HoldsAndTapsOutsideRaiseTheirEvents) {
    Show(R"(
/Box:
  RectTransform: {Size: 100}
  Image:
  HoldToTrigger: {HoldTime: 1, OnHeld: Said#Label.SetText(held)}
  EventOnClickOutside: Said#Label.SetText(outside)
/Said: {Label: })");
    Press(CentreOf("Box"));
    Advance(0.9f);
    EXPECT_EQ(At<Label>("Said").Text(), "");
    Advance(0.2f);
    // The finger leaves the box, which reaches 50 from its centre, before it lifts. A press that
    // began inside must not count as a tap outside.
    MoveBy({200, 0});
    Release();
    EXPECT_EQ(At<Label>("Said").Text(), "held");
    Tap({10, 10});
    EXPECT_EQ(At<Label>("Said").Text(), "outside");
}

TEST_F(WidgetsTest, RadioButtonsAndCyclersChooseOneOfMany) {
    Show(R"(
/A: {RadioButton: {GroupName: g, Index: 0, SelectedSceneObject: ./Lit}, /Lit: {Label: }}
/B: {RadioButton: {GroupName: g, Index: 1, SelectedSceneObject: ./Lit}, /Lit: {Label: }}
/C: {RadioButton: {GroupName: h, Index: 1, SelectedSceneObject: ./Lit}, /Lit: {Label: }}
/Cycle: {ToggleButtonGroupCycler: {Delay: 0, Bounce: true}, /X: {Toggle: }, /Y: {Toggle: }, /Z: {Toggle: }})");
    RadioButton::SelectButton("g", 1);
    EXPECT_EQ(std::tuple(IsActive("A/Lit"), IsActive("B/Lit"), IsActive("C/Lit")), std::tuple(false, true, true));
    // With three toggles and no delay the choice moves one place a frame. It turns back at either
    // end, so 2 is followed by 1 and not by 0.
    for (const int expected : {1, 2, 1, 0, 1}) {
        EXPECT_EQ(At<ToggleButtonGroupCycler>("Cycle").CurrentToggle(), expected);
        Step();
    }
}

TEST_F(WidgetsTest, ABarSlidesItsFill) {
    Show(R"(
/Bar: {inherits: UI/Bar, with: {size: [206, 28]}, ProgressBarFillBinding: , ProgressBarAnimator: }
/Flipped: {ProgressBarFill: {ProgressBar: ./Fill, FlipDirection: true, ImagePadding: 5}, /Fill: {RectTransform: }})");
    EXPECT_EQ(At("Flipped/Fill").AnchoredPosition().x, -445);
    auto& counts = At<ProgressBarFillBinding>("Bar");
    // The fill travels 200 at most: 7 of 10 gives 140, and 12 of 10 stops at 200. A full value of
    // zero gives an empty bar for 0 and a full one for 3.
    for (const auto& [current, full, x] : {std::tuple(0, 0, 0), {3, 0, 200}, {7, 10, 140}, {12, 10, 200}}) {
        counts.SetCurrentValue(current);
        counts.SetFullValue(full);
        EXPECT_FLOAT_EQ(At("Bar/Groove/Fill").AnchoredPosition().x, x);
    }

    bool done = false;
    At<ProgressBarAnimator>("Bar").Animate(0.2f, 0.6f, {this, [&] { done = true; }});
    Step(5);
    EXPECT_FALSE(done);
    Step(2);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(At<ProgressBarFill>("Bar").CurrentFill(), 0.6f);
}

TEST_F(WidgetsTest, ANumberCountsToItsTargetFromWhereverItIsPut) {
    Show("/N: {Label: words, NumberInterpolator: {TargetText: ., StringFormatting: '{0:N0}', "
         "SetCurrentFromTextOnEnable: true}}");
    auto& number = At<NumberInterpolator>("N");
    int ups = 0, downs = 0;
    number.OnTickUp.Listeners.Add(this, [&](const Variant&) { ++ups; });
    number.OnTickDown.Listeners.Add(this, [&](const Variant&) { ++downs; });
    // The label holds no number, so counting starts from 0: half of 1200 after 30 frames, with one
    // tick up in each.
    number.TargetValue = 1200;
    Step(30);
    EXPECT_NEAR(number.CurrentValue(), 600, 1);
    EXPECT_EQ(std::pair(ups, downs), std::pair(30, 0));

    number.SetCurrentValue(5000);
    Advance(1.1f);
    EXPECT_EQ(At<Label>("N").Text(), "1,200");
    EXPECT_GT(downs, 0);
}

TEST_F(WidgetsTest, AnimationsReachCodeAndListeners) {
    Show(R"(
/Anim: {AnimCallback: }
/Director: {Timeline: {Tracks: {type: ScriptEventTrack, Clips: {Start: 0.2, Duration: 1, Template: Toggle}}}}
/Listener: {ScriptEventListener: , /Switch: {ButtonToggle: }})");
    auto& events = At<AnimCallback>("Anim");
    std::string calls;
    events.RegisterCallback("hit", true, {this, [&] { calls += "once "; }});
    const auto always = events.RegisterCallback("hit", false, {this, [&] { calls += "always "; }});
    for (const char* name : {"hit", "miss", "hit"})
        events.TriggerCallbacks(name);
    // The callback registered as true has gone after its first hit, so once this one is removed
    // the last trigger adds nothing.
    events.UnregisterCalback("hit", always);
    events.TriggerCallbacks("hit");
    EXPECT_EQ(calls, "once always always ");

    Advance(0.3f);
    // The clip is still running in both frames but may toggle the switch just once; a second
    // toggle would turn it on again.
    for (int frame = 0; frame < 2; ++frame, Step())
        EXPECT_FALSE(At<ButtonToggle>("Listener/Switch").IsOn());
}

TEST_F(WidgetsTest, AColourSetterPaintsByNameAndMayKeepTheAlpha) {
    Show("/A: {Label: {Colour: [1, 1, 1, 0.5]}, ColourSetter: {Colour: Red, SetAlpha: false, TargetObjects: .}}");
    EXPECT_EQ(At<Label>("A").Colour(), ColourLibrary::Instance()->GetColour("Red").WithAlpha(0.5f));
    // An unknown name paints the Missing colour, and the label's own alpha of 0.5 stays.
    At<ColourSetter>("A").SetColour("Octarine");
    EXPECT_EQ(At<Label>("A").Colour(), ColourLibrary::Missing.WithAlpha(0.5f));
}

TEST_F(WidgetsTest, EnablersFollowTheirConditions) {
    Show(R"(
/Notice: {EnableWithRemoteConfig: {UseValue: maintenance_mode, WithEnabled: true}}
/Play: {EnableWithRemoteConfig: {UseValue: maintenance_mode, WithEnabled: false}}
/Watcher: {EnableIfChildrenEnabled: Box}
/Box: {Label: , /Item: {Label: }})");
    EXPECT_FALSE(IsActive("Notice"));
    EXPECT_TRUE(IsActive("Play"));
    // The watcher sits outside Box, so it is not switched off along with it and can bring it back.
    for (const bool active : {false, true}) {
        At<Label>("Box/Item").Owner().SetActive(active);
        Step();
        EXPECT_EQ(IsActive("Box"), active);
    }
}

TEST_F(WidgetsTest, APanelFollowsTheSafeArea) {
    Show("/Panel: {PanelSafeArea: Stretch}");
    // On a screen of 540 by 960 this leaves 54 free at each side and 48 above and below. The panel
    // takes it up in the next frame.
    Screen::SetSafeArea({54, 48, 432, 864});
    Step();
    EXPECT_NEAR(At("Panel").Width(), 432, 0.01f);
    EXPECT_NEAR(At("Panel").Height(), 864, 0.01f);
}

} // namespace
} // namespace Stonefray
