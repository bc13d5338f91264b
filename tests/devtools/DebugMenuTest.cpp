/*
 * Tests the in-game debug menu and its helpers: text formatting, the menu's keyboard toggle, the
 * deliberate faults that exercise error reporting, and the list of objects under a click. The
 * formatting tests call static functions and need no scene. The menu tests share a fixture with an
 * enabled, collapsed menu and an inactive blocker, and advance it frame by frame. The click tests
 * build a small panel and button and look at what the helper recorded.
 */
#include "devtools/debugmenu/DebugMenu.h"
#include "data/GlobalConfig.h"
#include "devtools/debugmenu/InputDebugHelper.h"
#include "devtools/debugmenu/NetStats.h"
#include "devtools/debugmenu/TestComponents.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "support/EngineTest.h"
#include "support/UITest.h"

namespace Stonefray {
namespace {

using Debugging::DebugMenuRemoteConfigContext;

TEST(DebugMenuTest, TheRemoteConfigurationsAgeReadsInSecondsThenMinutes) {
    // Fractions are cut off, not rounded: 59.9 still reads 59 seconds, and 135 seconds, or 2.25
    // minutes, reads 2. The unit changes at exactly 60.
    const std::pair<float, std::string_view> cases[] = {
        {0, "0 second(s) ago"}, {59.9f, "59 second(s) ago"}, {60, "1 minute(s) ago"}, {135, "2 minute(s) ago"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(DebugMenuRemoteConfigContext::AgeText(seconds), text) << seconds;
}

TEST(DebugMenuTest, TheFontIsATwentiethOfTheShorterSide) {
    EXPECT_EQ(DebugMenu::FontSize(540, 960), 27);
    EXPECT_EQ(DebugMenu::FontSize(960, 540), 27);
    // 1079 / 20 is 53.95, which is cut to 53.
    EXPECT_EQ(DebugMenu::FontSize(1079, 2000), 53);
}

TEST(NetStatsTest, RowsReadAsTheirNumberFormatsSay) {
    // Loss is the share of the first count that the second does not cover, so 200 and 150 give 25
    // percent. A second count of 0 gives 0 and not 100, and one larger than the first gives 0 and
    // not a negative share.
    const std::pair<std::string, std::string_view> cases[] = {
        {NetworkDebugWindow::N0(0), "0"},
        {NetworkDebugWindow::N0(999), "999"},
        {NetworkDebugWindow::N0(1234567), "1,234,567"},
        {NetworkDebugWindow::N0(-1234), "-1,234"},
        {NetworkDebugWindow::N2(1234.5), "1,234.50"},
        {NetworkDebugWindow::N2(0.004), "0.00"},
        {NetworkDebugWindow::N2(-0.5), "-0.50"},
        {NetworkDebugWindow::FormatArray(std::vector<int>{}), "[]"},
        {NetworkDebugWindow::FormatArray(std::vector<int>{3, 14}), "[3,14]"},
        {NetworkDebugWindow::N2(NetworkDebugWindow::Loss(200, 0) * 100), "0.00"},
        {NetworkDebugWindow::N2(NetworkDebugWindow::Loss(200, 150) * 100), "25.00"},
        {NetworkDebugWindow::N2(NetworkDebugWindow::Loss(32, 180) * 100), "0.00"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

class DebugMenuSceneTest : public EngineTest {
protected:
    // The menu belongs to the scene; the fixture keeps only a reference. The blocker starts
    // inactive, and the step lets the menu run once before a test begins.
    DebugMenuSceneTest()
        : menu(*Spawn("DebugMenu: {InputBlocker: Blocker}\n/Blocker: {active: false}\n").GetComponent<DebugMenu>()) {
        Step();
    }
    // Releases the key in a frame of its own, so that the next call is seen as a new press.
    void Tab() {
        Input::Feed::KeyDown(Key::Tab);
        Step();
        Input::Feed::KeyUp(Key::Tab);
        Step();
    }

    DebugMenu& menu;
};

TEST_F(DebugMenuSceneTest, TabShowsAndHidesItOnlyWhileTheConsoleIsClosed) {
    struct Case {
        bool consoleOpen, enabledAfterTab;
    };
    // The state carries over from row to row, starting with the menu enabled: Tab disables it, Tab
    // enables it, Tab with the console open changes nothing, and Tab disables it again.
    const Case cases[] = {{false, false}, {false, true}, {true, true}, {false, false}};
    for (const Case& each : cases) {
        GlobalConfig::Debug::SetShowConsole(each.consoleOpen);
        Tab();
        EXPECT_EQ(menu.IsEnabled(), each.enabledAfterTab) << each.consoleOpen;
        // An enabled menu still has to stay hidden while the console is open.
        EXPECT_FALSE(menu.Visible() && each.consoleOpen);
    }
}

TEST_F(DebugMenuSceneTest, TheCollapsedMenuLetsTouchesThrough) {
    EXPECT_EQ(menu.PageName(), "DebugContextMain");
    // An active blocker would catch touches meant for the game, so it stays off until the menu is
    // expanded.
    EXPECT_FALSE(menu.Owner().Find("Blocker")->ActiveSelf());
}

TEST_F(DebugMenuSceneTest, NullRefThrowsAnExceptionThatTheEngineReports) {
    // The flag works once: the next frame raises the fault and the frame after it is quiet again.
    // TakeErrors also empties the list, so the second call sees new errors only.
    Debugging::DebugMenuContext::s_RaiseTestFault = true;
    Step();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Null Ref")));
    Step();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // With an ErrorTester on the menu's object the same flag goes through that component, which
    // gives a different message and exactly one error.
    menu.Owner().AddComponent<ErrorTester>();
    Debugging::DebugMenuContext::s_RaiseTestFault = true;
    Step();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Null reference: a test of the error report")));
}

TEST_F(DebugMenuSceneTest, TheErrorTesterWarnsAndErrsOnPurpose) {
    std::vector<std::pair<LogType, std::string>> logged;
    Log::OnMessage.Add(this, [&](LogType type, const std::string& text) { logged.emplace_back(type, text); });
    ErrorTester& tester = *menu.Owner().AddComponent<ErrorTester>();
    tester.WarningLog();
    tester.ErrorLog();
    // Three calls but two messages: Assert writes nothing to the log.
    tester.Assert();
    EXPECT_THAT(logged, testing::ElementsAre(std::pair(LogType::Warning, std::string("Test Warning Log")),
                                             std::pair(LogType::Error, std::string("Test Error Log"))));
    // Takes out the error that was logged on purpose.
    TakeErrors();
}

using InputDebugHelperTest = UITest;

TEST_F(InputDebugHelperTest, AClickWithControlHeldListsWhatLiesUnderThePointerTopmostFirst) {
    Show(R"(
/Panel:
  RectTransform: {size: 200}
  Image: Kit/White
  /Button: {RectTransform: {size: 80}, Image: Kit/White}
/InputDebugHelper: {InputDebugHelper: {}}
)");
    const InputDebugHelper& helper = At<InputDebugHelper>("InputDebugHelper");
    // Reduces the hits to names, in the order in which the helper holds them.
    const auto hits = [&] {
        std::vector<std::string> names;
        for (const Ref<GameObject>& hit : helper.Hits())
            names.push_back(hit->Name());
        return names;
    };
    Tap(CentreOf("Panel/Button"));
    EXPECT_THAT(hits(), testing::IsEmpty());

    Input::Feed::KeyDown(Key::Control);
    Tap(CentreOf("Panel/Button"));
    EXPECT_THAT(hits(), testing::ElementsAre("Button", "Panel"));
    // The panel reaches 100 from its centre and the button only 40, so an offset of 90 is on the
    // panel but clear of the button.
    Tap(CentreOf("Panel") + Vector2(90, 90));
    EXPECT_THAT(hits(), testing::ElementsAre("Panel"));

    Input::Feed::KeyUp(Key::Control);
    Tap(CentreOf("Panel/Button"));
    EXPECT_THAT(hits(), testing::ElementsAre("Panel")) << "a click without Control leaves the list as it was";

    Input::Feed::KeyDown(Key::Control);
    // With the event system off the click finds nothing new, and the helper keeps its previous
    // list instead of clearing it.
    EventSystem::Current().SetEnabled(false);
    Tap(CentreOf("Panel/Button"));
    EXPECT_THAT(hits(), testing::ElementsAre("Panel")) << "the UI's input is off";
    EventSystem::Current().SetEnabled(true);
    Tap(CentreOf("Panel/Button"));
    EXPECT_THAT(hits(), testing::ElementsAre("Button", "Panel"));
}

} // namespace
} // namespace Stonefray
