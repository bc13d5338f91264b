/*
 * Checks how server-driven popups are queued: one after another, past a record whose screen does
 * not exist, and held back while a tutorial runs. The tests put records on the local user before
 * the scene starts; the list in the scene then works through them and raises the show count kept
 * in each record it shows. What is on screen is read from the main frame, and simulated time has
 * to pass between closing one popup and finding the next.
 */
#include "frontend/hub/ForcedPopups.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "support/UITest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialConditions.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The placement has to match the "main" that ShowServerDrivenPopup has in the scene. With a limit
// of one, a shown record is used up, so the queue comes to an end. Two records may share a screen,
// which is why they are told apart by id.
ForcedPopupMetadata Record(std::string id, std::string screen) {
    return {.id = std::move(id), .max_show_count = 1, .placements = {"main"}, .template_name = std::move(screen)};
}

class ForcedPopupsTest : public UITest {
protected:
    ForcedPopupsTest() {
        AddContent("scenes/scn_Forced.yaml", R"(
/Managers: {inherits: UI/Managers}
/Gate: {UIInputController: }
/Frame:
  inherits: UI/MainFrame
  /Screens/MainScreen: {inherits: UI/Screen, MenuScreen: {EnableByDefault: true}}
  /Screens/Popup: {inherits: UI/Popup}
/Forced:
  ForcedPopupList: [./Server]
  /Server: {ShowServerDrivenPopup: main}
# Started only by the test that wants a lesson under way.
/Lesson:
  Tutorial: {Id: lesson, Stages: [{Name: wait, Steps: [{type: WaitStep, Seconds: 60}]}]})");
    }

    // Set the user's popups before calling this: the first of them is already showing by the time
    // it returns.
    void Launch() {
        Scenes::LoadNow("scn_Forced");
        Step();
        LoadingScreen::Instance()->Dismiss();
        Advance(0.6f);
    }
    static int ShowCount(std::string_view id) {
        for (const ForcedPopupMetadata& popup : StonefrayUser::GetLocalUser().Popups)
            if (popup.id == id)
                return popup.show_count;
        // Keeps a record that is not there apart from one that has not been shown yet, which gives
        // 0.
        return -1;
    }
    static MenuScreen& Popup() { return *Ref(ScreenRegistry::Instance()->GetScreen("Popup")); }
};

TEST_F(ForcedPopupsTest, EachRecordIsShownAfterTheLastHasClosedAndOneWithoutItsScreenIsSkipped) {
    StonefrayUser::GetLocalUser().Popups = {Record("lost", "NoSuchScreen"), Record("first", "Popup"),
                                            Record("second", "Popup")};
    Launch();
    // Taking the errors also empties the list, so the check at the end of the test sees only what
    // was reported after this point.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoSuchScreen")));
    EXPECT_EQ(ShowCount("first"), 1);
    EXPECT_TRUE(MainFrameController::Instance()->IsScreenShowing("Popup"));

    // Its completion comes as it starts to close, when showing it again would be ignored.
    Popup().UI_Close();
    Advance(0.6f);
    EXPECT_EQ(ShowCount("second"), 1);
    EXPECT_TRUE(MainFrameController::Instance()->IsScreenShowing("Popup"));
    Popup().UI_Close();
    // Two seconds is well beyond the 0.6 that was enough for the second popup to appear, so a
    // further one would have turned up by now.
    Advance(2);
    EXPECT_FALSE(MainFrameController::Instance()->IsScreenShowing("Popup"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the missing screen is not asked for again";
}

TEST_F(ForcedPopupsTest, ALessonWaitingForThePopupsWaitsThroughTheGapBetweenTwoOfThem) {
    StonefrayUser::GetLocalUser().Popups = {Record("first", "Popup"), Record("second", "Popup")};
    Launch();
    const auto running = [] { return Scenes::Find<ForcedPopupsRunningCondition>()->IsSatisfiedRaw(); };
    // The scene has no such condition, so it is added before the first call to running, which
    // dereferences what Find returns.
    Scenes::Find<ForcedPopupList>()->Owner().AddComponent<ForcedPopupsRunningCondition>();
    EXPECT_TRUE(running());

    // Closing, the first leaves the main screen on top before the second is shown: a lesson must not start then.
    Popup().UI_Close();
    // A single Step keeps the check inside the gap, after the first popup has begun to close and
    // before time has passed for the second.
    Step();
    EXPECT_TRUE(running());
    Advance(0.6f);
    Popup().UI_Close();
    Advance(2);
    EXPECT_FALSE(running());
}

// Once a lesson has said "tap your chest", a popup that turns up must not take that tap: it waits for the lesson.
TEST_F(ForcedPopupsTest, ALessonUnderWayHoldsThePopupsUntilItEnds) {
    StonefrayUser::GetLocalUser().Popups = {Record("first", "Popup")};
    Scenes::LoadNow("scn_Forced");
    Tutorial& lesson = *Scenes::Find<Tutorial>();
    // Launch is not used here because the lesson has to be running before the first Step, or the
    // list could show its popup first. The lesson's 60-second wait outlasts the test, so it ends
    // only when DoNext is called again.
    lesson.DoNext();
    ASSERT_TRUE(lesson.IsRunning());
    Step();
    LoadingScreen::Instance()->Dismiss();
    Advance(1);
    EXPECT_FALSE(MainFrameController::Instance()->IsScreenShowing("Popup"));
    // Being held back must not use up the record's one permitted show, or the popup would be lost
    // once the lesson ends.
    EXPECT_EQ(ShowCount("first"), 0);
    // Its one stage done, the lesson ends.
    lesson.DoNext();
    ASSERT_FALSE(lesson.IsRunning());
    Advance(0.6f);
    EXPECT_TRUE(MainFrameController::Instance()->IsScreenShowing("Popup"));
    EXPECT_EQ(ShowCount("first"), 1);
}

} // namespace
} // namespace Stonefray
