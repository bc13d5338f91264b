/*
 * Checks when a new level is announced in the hub, and that each account gets its announcement
 * once. A test sets the player's experience with ReachLevel, loads a small hub scene with Launch,
 * then raises the level and advances time until the popup shows. The level must be set before
 * Launch, because the first level met for an account is noted without a popup and later levels are
 * compared with it.
 */
#include "frontend/levelup/LevelUpAnnouncement.h"
#include "data/GlobalConfig.h"
#include "data/PlayerXP.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "support/UITest.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {
namespace {

// Sets the experience to the exact threshold of the level, then raises the change event by hand,
// since assigning the field alone tells nobody.
void ReachLevel(int level) {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.CurrentPlayerXP = PlayerXP::GetCumulativeExpForLevel(level);
    user.InvokeDetailsChanged();
}

class LevelUpAnnouncementTest : public UITest {
protected:
    GlobalConfig& config = GlobalConfig::WithShippedTables();

    LevelUpAnnouncementTest() {
        StonefrayUser::GetLocalUser().PlayerId = "me";
        AddContent("scenes/scn_LevelUp.yaml", R"(
/Managers: {inherits: UI/Managers}
/Gate: {UIInputController: }
/Frame:
  inherits: UI/MainFrame
  /Screens/PlayerLevelUpPopup: {inherits: UI/Popup}
  /Screens/MainScreen: {inherits: UI/Screen, MenuScreen: {EnableByDefault: true}}
  /Screens/MainScreen/Forge: {inherits: Frontend/GatedBuilding, with: {key: forge_unlock_level, icon: Icons/Upgrade}}
/Forced:
  ForcedPopupList: [./LevelUp]
  /LevelUp: {ShowLevelUpPopup: {}}
)");
    }

    // Leaves the hub as the player finds it: the loading screen is dismissed and given time to go,
    // and the scene's errors are taken.
    void Launch() {
        Scenes::LoadNow("scn_LevelUp");
        Step();
        LoadingScreen::Instance()->Dismiss();
        Advance(0.6f);
        TakeErrors(); // What the building says of being deprecated.
    }
    // These helpers search anew at each call. A test that loads the scene again thus gets the new
    // objects and not pointers to the old ones.
    static bool PopupShowing() { return MainFrameController::Instance()->IsScreenShowing("PlayerLevelUpPopup"); }
    static MenuScreen& Popup() { return *Ref(ScreenRegistry::Instance()->GetScreen("PlayerLevelUpPopup")); }
    static GameObject& Forge() {
        return *Ref(ScreenRegistry::Instance()->GetScreen("MainScreen")->Owner().Find("Forge"));
    }
    static ShowLevelUpPopup& Decider() { return *Ref(Scenes::FindAll<ShowLevelUpPopup>().front()); }
};

TEST_F(LevelUpAnnouncementTest, EachNewLevelIsAnnouncedOnceAndAnAccountMetForTheFirstTimeIsNot) {
    ReachLevel(4);
    Launch();
    EXPECT_FALSE(PopupShowing()) << "the level it came with is noted, not announced";
    EXPECT_EQ(ShowLevelUpPopup::AnnouncedLevel("me"), 4);

    ReachLevel(5);
    Advance(0.6f);
    EXPECT_TRUE(PopupShowing());
    EXPECT_EQ(ShowLevelUpPopup::AnnouncedLevel("me"), 5);
    Popup().UI_Close();
    Advance(2);
    EXPECT_FALSE(PopupShowing()) << "a level is announced once";

    // Two levels at once make one announcement; another account starts unannounced again.
    ReachLevel(7);
    Advance(0.6f);
    EXPECT_TRUE(PopupShowing());
    Popup().UI_Close();
    Advance(2);
    EXPECT_FALSE(PopupShowing());
    // The id changes without a new scene load. Level 9 is the first one met for "other", so it is
    // noted silently, while the 7 kept for "me" stays untouched.
    StonefrayUser::GetLocalUser().PlayerId = "other";
    ReachLevel(9);
    Advance(1);
    EXPECT_FALSE(PopupShowing());
    EXPECT_EQ(ShowLevelUpPopup::AnnouncedLevel("other"), 9);
    EXPECT_EQ(ShowLevelUpPopup::AnnouncedLevel("me"), 7);
}

TEST_F(LevelUpAnnouncementTest, ItCompletesOnceWhenThePopupHasGone) {
    ReachLevel(2);
    Launch();
    ReachLevel(3);
    int completions = 0;
    ShowLevelUpPopup& decider = Decider();
    // The callback captures the local counter by reference, so it must not be called after this
    // test has returned.
    decider.Show(Callback<>::Unowned([&] { ++completions; }));
    Advance(0.6f);
    EXPECT_TRUE(PopupShowing());
    EXPECT_FALSE(decider.ShouldShow()) << "not again while it shows";
    EXPECT_EQ(completions, 0);
    Popup().UI_Close();
    Advance(2);
    EXPECT_EQ(completions, 1);

    // Shown again by other means, the popup's closing is no longer this announcement's.
    ScreenRegistry::Instance()->ShowScreen("PlayerLevelUpPopup");
    Advance(0.6f);
    Popup().UI_Close();
    Advance(2);
    EXPECT_EQ(completions, 1);
}

// The announced level must outlast the scene. Level 2 was noted before the reload, so level 3
// counts as new; were the note lost, 3 would be taken as a first meeting and no popup would come.
TEST_F(LevelUpAnnouncementTest, ALevelReachedAwayFromTheHubOpensItsBuildingWhenItIsAnnounced) {
    ReachLevel(2);
    Launch();
    // The match brings level 3, and the hub's scene is loaded anew.
    ReachLevel(3);
    Scenes::LoadNow("scn_LevelUp");
    Step();
    // After a single step the popup has not yet appeared, and the building must still look locked
    // although the player has the level. It bursts open after the popup is closed.
    EXPECT_TRUE(Forge().Find("Locked")->ActiveSelf()) << "not open before the level is announced";
    Advance(0.6f);
    ASSERT_TRUE(PopupShowing());
    Popup().UI_Close();
    Advance(0.6f);
    EXPECT_TRUE(Forge().Find("Burst")->ActiveSelf());
    TakeErrors();
}

} // namespace
} // namespace Stonefray
