#include "frontend/profile/FeatureGates.h"
#include "backend/core/Backend.h"
#include "data/GlobalConfig.h"
#include "data/PlayerXP.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/profile/NotificationIcons.h"
#include "frontend/profile/ProfileEditors.h"
#include "frontend/seasons/SeasonPassData.h"
#include "support/UITest.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {
namespace {

void ReachLevel(int level) {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.CurrentPlayerXP = PlayerXP::GetCumulativeExpForLevel(level);
    user.InvokeDetailsChanged();
}

class FeatureGatesTest : public UITest {
protected:
    GlobalConfig& config = GlobalConfig::WithShippedTables();

    FeatureGatesTest() {
        AddContent("scenes/scn_Gates.yaml", R"(
/Managers: {inherits: UI/Managers}
/Gate: {UIInputController: }
/Frame:
  inherits: UI/MainFrame
  /Screens/PlayerLevelUpPopup: {inherits: UI/Popup}
  /Screens/MainScreen: {inherits: UI/Screen, MenuScreen: {EnableByDefault: true}}
  /Screens/MainScreen/Mine: {inherits: Frontend/GatedBuilding, with: {key: mine_unlock_level, icon: Icons/Bolt}}
  /Screens/MainScreen/Forge: {inherits: Frontend/GatedBuilding, with: {key: forge_unlock_level, icon: Icons/Upgrade}}
  /Screens/MainScreen/Shop: {inherits: Frontend/GatedBuilding, with: {key: shop_unlock_level, icon: Icons/Coin}}
  /Screens/Other: {inherits: UI/Screen}
)");
    }

    void Launch() {
        Scenes::LoadNow("scn_Gates");
        Step();
        LoadingScreen::Instance()->Dismiss();
        Advance(0.6f);
        TakeErrors(); // What the buildings say of being deprecated.
    }
    static BuildingUnlock& Building(std::string_view name) {
        MenuScreen* main = ScreenRegistry::Instance()->GetScreen("MainScreen");
        return *Ref(main->Owner().Find(name)->GetComponent<BuildingUnlock>());
    }
    static bool LooksOpen(std::string_view name) {
        GameObject& building = Building(name).Owner();
        const bool open = building.GetComponent<Button>()->Interactable();
        EXPECT_EQ(building.Find("Name")->ActiveSelf(), open) << name;
        EXPECT_NE(building.Find("Locked")->ActiveSelf(), open) << name;
        EXPECT_NE(building.Find("Tooltip")->ActiveSelf(), open) << name;
        EXPECT_EQ(building.Find("Badge")->GetComponent<NotificationIcon>()->IsShown(), open) << name;
        EXPECT_FALSE(building.Find("Burst")->ActiveSelf()) << name;
        return open;
    }
    static void Show(std::string_view screenId) { ScreenRegistry::Instance()->ShowScreen(screenId); }
    static void Close(std::string_view screenId) { ScreenRegistry::Instance()->GetScreen(screenId)->UI_Close(); }
};

TEST_F(FeatureGatesTest, EachBuildingOpensAtItsLevelWhereverTheLevelUpPopupClosesOverIt) {
    ReachLevel(2);
    Launch();
    EXPECT_TRUE(LooksOpen("Mine"));
    EXPECT_FALSE(LooksOpen("Forge"));
    EXPECT_TRUE(LooksOpen("Shop")) << "a threshold of 0 holds for everyone";
    EXPECT_EQ(Building("Forge").UnlockAtLevel(), 3);

    // The level arrives while another screen is on top: the unlock waits for the hub.
    ReachLevel(3);
    Show("Other");
    Show("PlayerLevelUpPopup");
    Advance(0.6f);
    EXPECT_TRUE(MainFrameController::Instance()->IsScreenShowing("PlayerLevelUpPopup"));
    EXPECT_FALSE(Building("Forge").ShouldUnlock()) << "not before the popup has closed";
    Close("PlayerLevelUpPopup");
    Advance(0.6f);
    EXPECT_TRUE(Building("Forge").ShouldUnlock());
    EXPECT_FALSE(Building("Forge").IsUnlocked());
    Close("Other");
    Step();
    EXPECT_TRUE(Building("Forge").IsUnlocked());
    EXPECT_TRUE(Building("Forge").Owner().GetComponent<Button>()->Interactable());
    GameObject& forge = Building("Forge").Owner();
    EXPECT_TRUE(forge.Find("Burst")->ActiveSelf());
    // The lock's tween ends the unlock.
    Advance(1);
    EXPECT_TRUE(forge.Find("Glow")->ActiveSelf());
    EXPECT_TRUE(forge.Find("Name")->ActiveSelf());
    EXPECT_FALSE(forge.Find("Tooltip")->ActiveSelf());
    EXPECT_TRUE(forge.Find("Badge")->GetComponent<NotificationIcon>()->IsShown());
    EXPECT_FALSE(Building("Forge").ShouldUnlock());
    // The lock leaves by its own tween; the next login puts everything in its place.
    Backend::OnLoginComplete();
    EXPECT_TRUE(LooksOpen("Forge"));
}

TEST_F(FeatureGatesTest, ALoginSetsTheStateWithoutTheAnimation) {
    ReachLevel(1);
    Launch();
    EXPECT_FALSE(LooksOpen("Mine"));
    ReachLevel(5);
    EXPECT_FALSE(LooksOpen("Mine")) << "only a login or the level-up popup looks again";
    Backend::OnLoginComplete();
    EXPECT_TRUE(LooksOpen("Mine"));
    EXPECT_FALSE(Building("Mine").ShouldUnlock());
}

class GatesAndBadgesTest : public UITest {
protected:
    GlobalConfig& config = GlobalConfig::WithShippedTables();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
};

TEST_F(GatesAndBadgesTest, AButtonAndAnObjectHideBelowTheirLevelAndComeBackWhenItIsReached) {
    ReachLevel(4);
    GameObject& root = Show(R"(
/Button: {ButtonUnlock: {UnlockAtLevel: 5}}
/Enabler: {EnableByPlayerLevel: {TargetObject: ../Target, ExplicitValue: 5}}
/Remote: {EnableByPlayerLevel: {TargetObject: ../RemoteTarget, UseRemoteConfigForValue: true,
                                RemoteConfigValue: forge_unlock_level, ExplicitValue: 99}}
/Target: {}
/RemoteTarget: {}
)");
    EXPECT_FALSE(root.Find("Button")->ActiveSelf());
    EXPECT_FALSE(root.Find("Target")->ActiveSelf());
    EXPECT_TRUE(root.Find("RemoteTarget")->ActiveSelf()) << "the remote threshold is 3, not the explicit one";
    ReachLevel(5);
    EXPECT_TRUE(root.Find("Button")->ActiveSelf());
    EXPECT_TRUE(root.Find("Target")->ActiveSelf());
}

TEST_F(GatesAndBadgesTest, ABadgeShowsACountAboveZeroWhileItMayShow) {
    GameObject& root = Show(R"(
/Icon: {NotificationIcon: {m_NotificationObject: Dot, m_NotificationText: Text}}
/Icon/Dot: {}
/Icon/Text: {Label: {}}
)");
    NotificationIcon& icon = *root.Find("Icon")->GetComponent<NotificationIcon>();
    const auto shown = [&] { return root.Find("Icon/Dot")->ActiveSelf(); };
    const auto text = [&] { return root.Find("Icon/Text")->GetComponent<Label>()->Text(); };
    const struct {
        bool show;
        int count;
        bool visible;
        const char* text;
    } cases[] = {{true, 3, true, "3"}, {true, 0, false, "0"}, {false, 2, false, "2"}, {true, -1, false, "-1"}};
    for (const auto& c : cases) {
        icon.SetShow(c.show);
        icon.SetCount(c.count);
        EXPECT_EQ(shown(), c.visible) << c.count;
        EXPECT_EQ(text(), c.text);
    }
}

TEST_F(GatesAndBadgesTest, TheShopBadgeCountsOffersThatRunOutAndOnlyWhenTheOffersChange) {
    GameObject& root = Show(R"(
/Shop: {NotificationIconShop: {m_NotificationText: Text, FreeItemSceneObject: Free}}
/Shop/Text: {Label: {}}
/Shop/Free: {}
)");
    const auto count = [&] { return root.Find("Shop/Text")->GetComponent<Label>()->Text(); };
    AvailableOffersTable offers;
    offers.Load(R"([
  {"offer_id": "builders_bundle", "expires": 4102444800},
  {"offer_id": "chest_gilded", "expires": 4102444800},
  {"offer_id": "daily_deal_0", "expires": 4102444800},
  {"offer_id": "chest_royal", "expires": 1},
  {"offer_id": "coins_small"},
  {"offer_id": "not_in_the_catalogue", "expires": 4102444800}
])");
    user.OnUserAvailableOffersUpdated(offers);
    root.Find("Shop")->SetActive(false);
    root.Find("Shop")->SetActive(true);
    EXPECT_EQ(count(), "") << "showing the badge counts nothing";
    user.InvokeAvailableOffersChanged();
    EXPECT_EQ(count(), "2") << "daily deals, expired offers, lasting ones and unknown ones are no news";
    EXPECT_FALSE(root.Find("Shop/Free")->ActiveSelf());
}

TEST_F(GatesAndBadgesTest, TheProfileBadgeShowsWhileACosmeticIsUnseenAndSavingTheEquipsSeesIt) {
    GameObject& root = Show(R"(
/Profile: {NotificationIconProfile: {m_NotificationObject: Dot}}
/Profile/Dot: {}
/Saver: {SaveCosmeticItemEquips: {}}
)");
    user.Season.HasUnseenCosmetics = true;
    Step();
    EXPECT_TRUE(root.Find("Profile/Dot")->ActiveSelf());
    user.OnUserDecksUpdated({{"equips", Json::object()}});
    root.Find("Saver")->GetComponent<SaveCosmeticItemEquips>()->SaveEquips();
    Step();
    EXPECT_FALSE(root.Find("Profile/Dot")->ActiveSelf());
}

} // namespace
} // namespace Stonefray
