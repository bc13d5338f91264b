/*
 * Runs a small menu scene through the screen registry, the main frame, the loading screen, the
 * input gate and the toasts. Tests open and close screens by id, let time pass, and check what
 * shows, what is drawn on top, which callbacks ran and whether input is accepted. Showing and
 * hiding are animated, so an order takes full effect only after time has passed, and several tests
 * give a second order before that on purpose. The registry, frame, loading screen and toast
 * manager are reached through Instance, and some of them outlive the scene they came with.
 */
#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "support/UITest.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/screens/ToastManager.h"
#include "ui/screens/UIInputController.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {
namespace {

using namespace testing;
using enum LoadingScreen::TransitionOptions;

class ScreensTest : public UITest {
public:
    // The loading screen is dismissed and given time to leave, so each test starts on MainScreen
    // with nothing over it. The order of the entries matters: Earlier has to stand before Popup
    // for the drawing order test.
    ScreensTest() {
        AddContent("scenes/scn_Menus.yaml", R"(
/Managers: {inherits: UI/Managers}
/Gate: {UIInputController: }
/Frame:
  inherits: UI/MainFrame
  /Screens/MainScreen: {inherits: UI/Screen, MenuScreen: {EnableByDefault: true}}
  /Screens/Page: {inherits: UI/Page}
  /Screens/SocialScreen: {inherits: UI/Page}
  /Screens/Earlier: {inherits: UI/Popup}
  /Screens/Popup: {inherits: UI/Popup})");
        AddContent("scenes/scn_Other.yaml", "/Other:");
        Scenes::LoadNow("scn_Menus");
        Step();
        Loading().Dismiss();
        Settle();
    }

    // Long enough for a screen's animation to finish. Checks made before this call see the screen
    // while it is still moving.
    void Settle() { Advance(0.6f); }
    static MenuScreen& Named(std::string_view id) { return *Ref(ScreenRegistry::Instance()->GetScreen(id)); }
    template <class T>
    static T& Popup() {
        return *Ref(ScreenRegistry::Instance()->GetScreen<T>());
    }
    static MainFrameController& Frame() { return *Ref(MainFrameController::Instance()); }
    static LoadingScreen& Loading() { return *LoadingScreen::Instance(); }
    static bool IsCovered() { return Loading().Owner().Find("Content")->ActiveSelf(); }
    static std::string ToastText() { return ToastDataSource::Instance().Text.GetTypedValue(); }

    void Open(std::string_view id) {
        Named(id).UI_Show();
        Settle();
    }
    // The counter is captured by reference, so it must live until the last moment at which the
    // callback can run.
    Callback<> Count(int& calls) {
        return {this, [&calls] { ++calls; }};
    }
};

TEST_F(ScreensTest, AFullScreenCoversTheOneBeneathAndAPopupDoesNot) {
    EXPECT_TRUE(Frame().IsScreenShowing("MainScreen"));
    EXPECT_TRUE(MainFrameDataSource::Instance().ShowingBattleScreen.GetTypedValue());
    Open("Page");
    EXPECT_FALSE(Named("MainScreen").IsShowing());
    EXPECT_FALSE(Frame().Owner().Find("TopPanel")->ActiveSelf());
    Open("Popup");
    EXPECT_TRUE(Named("Page").IsShowing());

    // The page goes while the popup is still over it.
    Named("Page").UI_Close();
    Settle();
    EXPECT_TRUE(Named("MainScreen").IsShowing());
    EXPECT_TRUE(Frame().ShowNagivationBar());
    EXPECT_TRUE(Frame().IsScreenShowing("Popup"));
}

TEST_F(ScreensTest, APopupOpenedOverOneLaterInTheSceneIsDrawnOverIt) {
    const auto index = [](std::string_view id) { return Named(id).Owner().SiblingIndex(); };
    const auto drawnOver = [](std::string_view upper, std::string_view lower) {
        const std::vector<Canvas*> layers = Canvas::Layers();
        const auto at = [&](std::string_view id) {
            return std::ranges::find(layers, Named(id).GetComponent<Canvas>()) - layers.begin();
        };
        return at(upper) > at(lower);
    };
    // Confirms the starting order; otherwise Earlier would be on top without having been moved.
    ASSERT_LT(index("Earlier"), index("Popup"));
    Open("Popup");
    Open("Earlier");
    // Earlier is moved to just behind Popup. If they stood at 3 and 4, taking Earlier out lets
    // Popup drop to 3, and Earlier goes in at 4.
    EXPECT_EQ(index("Earlier"), index("Popup") + 1);
    EXPECT_TRUE(drawnOver("Earlier", "Popup"));
    EXPECT_TRUE(Frame().IsScreenShowing("Earlier"));
    Named("Earlier").UI_Close();
    Settle();
    EXPECT_TRUE(Frame().IsScreenShowing("Popup"));

    // Over the page beneath a popup, nothing moves.
    Named("Popup").UI_Close();
    Settle();
    const int before = index("Popup");
    Open("Page");
    Open("Popup");
    EXPECT_EQ(index("Popup"), before);
}

TEST_F(ScreensTest, ASectionThatComesBackFromUnderAnotherLightsItsTabAgain) {
    MainFrameDataSource& frame = MainFrameDataSource::Instance();
    Open("SocialScreen");
    EXPECT_TRUE(frame.ShowingSocialScreen.GetTypedValue());
    EXPECT_FALSE(frame.ShowingBattleScreen.GetTypedValue());
    // As Escape does: the section closes, and the main screen beneath is revealed rather than shown.
    Named("SocialScreen").UI_Close();
    Settle();
    EXPECT_TRUE(Named("MainScreen").IsShowing());
    EXPECT_TRUE(frame.ShowingBattleScreen.GetTypedValue());
    EXPECT_FALSE(frame.ShowingSocialScreen.GetTypedValue());
}

TEST_F(ScreensTest, AScreenTakesNeitherInputNorOrdersWhileItAnimates) {
    MenuScreen& popup = Named("Popup");
    int closings = 0, departures = 0;
    popup.OnClosed.Add(Count(closings));
    // The second request arrives while the popup is still opening. Its callback is dropped rather
    // than added, which is why departures ends at 1 and not 2. The close that follows is ignored
    // for the same reason.
    for (int i = 0; i < 2; ++i)
        ScreenRegistry::Instance()->ShowScreen("Popup", Count(departures));
    popup.UI_Close();
    EXPECT_FALSE(popup.GetComponent<CanvasGroup>()->Interactable());
    Settle();
    EXPECT_TRUE(popup.GetComponent<CanvasGroup>()->Interactable());

    // Only the first of these three orders counts. The second close and the show come while the
    // popup is leaving, so it ends up closed and OnClosed runs once.
    popup.UI_Close();
    popup.UI_Close();
    popup.UI_Show();
    Settle();
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(departures, 1);
}

TEST_F(ScreensTest, HidesAndRevealsWaitForTheAnimation) {
    MenuScreen& screen = Named("MainScreen");
    // Unlike UI_Show and UI_Close, these orders are kept until the running animation ends, so the
    // last one given decides the outcome. The alpha check makes sure that the screen is not left
    // faded out.
    screen.Hide();
    screen.Reveal();
    Settle();
    EXPECT_TRUE(screen.IsShowing());
    EXPECT_EQ(screen.GetComponent<CanvasGroup>()->Alpha(), 1);

    screen.Reveal();
    screen.Hide();
    Settle();
    EXPECT_FALSE(screen.IsShowing());
}

TEST_F(ScreensTest, APopupAskedForWhileItClosesIsShownNext) {
    std::vector<bool> answers;
    auto& confirm = Popup<ConfirmPopup>();
    // The answer callback asks the next question while the popup is still closing from the first.
    // That request has to wait for the closing and then open the popup again, or the second
    // question would be lost.
    confirm.Show(
        "One?", "BUTTON_YES", "BUTTON_NO",
        {this, [&](bool yes) {
             answers.push_back(yes);
             confirm.Show("Two?", "BUTTON_YES", "BUTTON_NO", {this, [&](bool again) { answers.push_back(again); }});
         }});
    Settle();
    confirm.UI_Yes();
    Settle();
    EXPECT_TRUE(Frame().IsScreenShowing("ConfirmPopup"));
    // Cancelling counts as an answer of false, and the callback has run before any time passes.
    confirm.UI_Cancel();
    EXPECT_THAT(answers, ElementsAre(true, false));

    int first = 0, second = 0;
    Popup<ConnectionErrorPopup>().Show("One", Count(first));
    Settle();
    Named("ConnectionErrorPopup").UI_Close();
    // Shown between the closing of "One" and the end of its animation. The closing must run only
    // the callback of "One", so the counts are 1 and 0 while "Two" is up, and 1 and 1 after it
    // closes.
    Popup<ConnectionErrorPopup>().Show("Two", Count(second));
    Settle();
    EXPECT_EQ(std::tuple(first, second, ConnectionErrorPopup::IsShowing()), std::tuple(1, 0, true));
    Named("ConnectionErrorPopup").UI_Close();
    Settle();
    EXPECT_EQ(std::tuple(first, second, ConnectionErrorPopup::IsShowing()), std::tuple(1, 1, false));
}

TEST_F(ScreensTest, EachErrorsCallbackRunsOnce) {
    int calls = 0;
    // Both errors share one popup, so its first closing has to run both callbacks.
    Frame().ShowErrorPopup("One", Count(calls));
    Frame().ShowErrorPopup("Two", Count(calls));
    for (int i = 0; i < 2; ++i) {
        Open("ErrorMessagePopup");
        Named("ErrorMessagePopup").UI_Close();
        // Checked before Settle, so the callbacks run at the closing itself. The count is still 2
        // in the second round because callbacks that have run are not kept.
        EXPECT_EQ(calls, 2);
        Settle();
    }
}

TEST_F(ScreensTest, AskingForAScreenThatNoRegistryHoldsIsAnError) {
    ScreenRegistry::Instance()->ShowScreen("Nowhere");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no screen 'Nowhere'")));
}

TEST_F(ScreensTest, ReloadingLeavesOneOfEverythingAndNoLoadingScreen) {
    // Counted with inactive screens included, since most are hidden at any one time. A reload that
    // left old copies behind would raise this number.
    const size_t screens = Scenes::FindAll<MenuScreen>(Search::IncludeInactive).size();
    int completions = 0;
    for (int i = 0; i < 2; ++i) {
        // With AutoTransitionOut the cover leaves by itself after the load. Without it, as with
        // scn_Other below, it stays until it is dismissed.
        Loading().TransitionToScene("scn_Menus", AutoTransitionOut, Count(completions));
        EXPECT_TRUE(IsCovered());
        Settle();
    }
    Loading().Dismiss();
    Settle();
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(IsCovered());
    EXPECT_THAT(Scenes::FindAll<MenuScreen>(Search::IncludeInactive), SizeIs(screens));
    EXPECT_THAT(Scenes::FindAll<LoadingScreen>(), SizeIs(1));
    EXPECT_THAT(Scenes::FindAll<ToastManager>(), SizeIs(1));
    EXPECT_TRUE(Frame().IsScreenShowing("MainScreen"));

    // The dismissal of a screen that had gone already does not carry over.
    Loading().TransitionToScene("scn_Other");
    Settle();
    EXPECT_TRUE(IsCovered());
    // The frame and Page went with scn_Menus, but the registry and ConfirmPopup are still there
    // after the change of scene.
    EXPECT_EQ(MainFrameController::Instance(), nullptr);
    EXPECT_EQ(ScreenRegistry::Instance()->GetScreen("Page"), nullptr);
    EXPECT_NE(ScreenRegistry::Instance()->GetScreen<ConfirmPopup>(), nullptr);
    // Input is on although the cover is up, because the Gate that would hold it back belonged to
    // scn_Menus.
    EXPECT_TRUE(EventSystem::Current().Enabled());
}

TEST_F(ScreensTest, DestroyingAScreenKeepsANewerOneWithItsId) {
    MenuScreen& old = Named("Popup");
    // The newcomer takes over the id while the old screen still exists. When the old one is
    // destroyed, it may remove the entry only if that still points to itself, or the id would name
    // nothing.
    Spawn("RegisterChildScreens:\n/Popup: {inherits: UI/Popup}");
    DestroyImmediate(&old.Owner());
    EXPECT_NE(ScreenRegistry::Instance()->GetScreen("Popup"), nullptr);
}

TEST_F(ScreensTest, ALoadedSceneIsLoadedAgainOnlyOnceItHasBeenUnloaded) {
    // Only the last part of the path is compared with the loaded scenes, so this request finds
    // scn_Menus already there and does not bring up the loading screen.
    Loading().TransitionToScene("Folder/scn_Menus", AvoidRedundantLoad);
    EXPECT_FALSE(Loading().IsShowing());

    // The handle turns false once its screen is destroyed, which proves that the scene was really
    // unloaded and not merely kept. The new load is asked for in the unload's callback, when the
    // scene no longer counts as loaded.
    const Ref<MenuScreen> old = &Named("Page");
    Loading().Unload("scn_Menus", {this, [] { Loading().TransitionToScene("scn_Menus", AvoidRedundantLoad); }});
    Settle();
    EXPECT_FALSE(old);
    EXPECT_TRUE(Frame().IsScreenShowing("MainScreen"));
    EXPECT_EQ(Loading().Owner().Find("Content/Loading/Bar/Label")->GetComponent<Label>()->Text(), "97%");
}

TEST_F(ScreensTest, TheLoadingScreenStaysIfItIsNeededAgainWhileItLeaves) {
    // With 0 frames the new request comes straight after the dismissal; with 8 the loading screen
    // is already on its way out. In both cases it has to call off the departure.
    for (const int frames : {0, 8}) {
        Loading().ShowFindingOpponentScreen();
        Settle();
        Loading().Dismiss();
        Step(frames);
        Loading().ShowLoadingScreen(false);
        Settle();
        EXPECT_TRUE(Loading().IsShowing() && IsCovered()) << frames;
    }
}

TEST_F(ScreensTest, UnderTheLoadingScreenOnlyThePopupsToAnswerThereOpenTheGate) {
    Loading().ShowLoadingScreen(false);
    Step();
    EXPECT_FALSE(EventSystem::Current().Enabled());
    // Naming the popup is not enough: the gate opens only while it is showing and shuts again once
    // it has closed. ConnectionErrorPopup, further down, opens the gate without being named here.
    UIInputController::AnswerOverLoading(Named("Popup"));
    Step();
    EXPECT_FALSE(EventSystem::Current().Enabled()) << "not before it shows";
    Open("Popup");
    EXPECT_TRUE(EventSystem::Current().Enabled());
    Named("Popup").UI_Close();
    Settle();
    EXPECT_FALSE(EventSystem::Current().Enabled());
    Popup<ConnectionErrorPopup>().Show("Lost", {});
    Step();
    EXPECT_TRUE(EventSystem::Current().Enabled());
}

TEST_F(ScreensTest, ToastsWaitTheirTurnAndAGroupIsQueuedOnce) {
    ToastManager& toasts = *ToastManager::Instance();
    int accepted = 0;
    // The loading screen holds all toasts back, so the whole queue is built before the first one
    // shows.
    Loading().ShowLoadingScreen(false);
    toasts.AddToastWithAvatar("One", 0, 0, "a")->AddPositiveAction("BUTTON_YES", Count(accepted));
    // Group "a" already has a toast waiting, so its twin is refused and null comes back. Callers
    // have to check for that before adding actions.
    EXPECT_EQ(toasts.AddToastWithAvatar("Twin", 0, 0, "a"), nullptr);
    toasts.AddToastWithAvatar("Dropped", 0, 0, "b");
    toasts.AddToastWithAvatar("Two", 0, 0)->AddProgress(0, 0, 0);
    toasts.AddToastWithAvatar("Three", 0, 0);
    // Removes "Dropped" while it is still waiting, leaving One, Two and Three. The last two have
    // no group, so neither keeps the other out.
    toasts.DismissToastGroup("b");
    Settle();
    EXPECT_EQ(ToastText(), "");

    Loading().Dismiss();
    // A toast that asks waits for its answer well past the time at which a plain one goes.
    Advance(8);
    EXPECT_EQ(ToastText(), "One");
    Tap(RectTransform::Of(*toasts.Owner().Find("Banner/Actions/Positive")).ScreenRect().Centre());
    EXPECT_EQ(accepted, 1);
    // Past the time at which the first would have gone by itself.
    Advance(4);
    EXPECT_EQ(ToastText(), "Two");
    Advance(1);
    EXPECT_EQ(ToastText(), "Three");
}

TEST_F(ScreensTest, SubScenesAreTakenInAndPreloadedOnesHidden) {
    AddContent("scenes/scn_Part.yaml", "/Root: {SceneRoot: }\n/Spare:\n/Tools: {tag: EditModeServices}");
    const GameObject& host = Spawn("MenuSubScene: scn_Part");
    Step(3);
    // The scene has three roots, yet the host gets one child, which bears the scene's name. The
    // scene itself no longer counts as loaded.
    ASSERT_EQ(host.ChildCount(), 1);
    EXPECT_EQ(host.Child(0).Name(), "scn_Part");
    EXPECT_EQ(Scenes::FindLoaded("scn_Part"), nullptr);

    AddContent("scenes/scn_Early.yaml", "/Root: {SceneRoot: }\n/Tools: {tag: EditModeServices}");
    Spawn("ScenePreloader: scn_Early");
    Step(3);
    // A preloaded scene stays loaded, unlike the one above. Its one remaining root is inactive,
    // and the root tagged EditModeServices is gone.
    EXPECT_THAT(Ref(Scenes::FindLoaded("scn_Early"))->Roots(),
                ElementsAre(testing::Property(&GameObject::ActiveSelf, false)));
}

} // namespace
} // namespace Stonefray
