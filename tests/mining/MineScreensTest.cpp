/*
 * Checks the pickaxe shop and the cover that is drawn over a change of mine level. The shop runs
 * against a scripted server: Hold sets the player's coins and axe level, an upgrade goes through
 * the confirm popup, and the request then waits in sent until Succeed or Answer replies. The
 * transition needs no server and is driven by advancing time through its fades.
 */
#include "mining/MineScreens.h"

#include "data/profile/PlayerRewardUpdate.h"
#include "engine/ui/Label.h"
#include "support/ScriptedBackend.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {
namespace {

using testing::HasSubstr;

/// The pickaxe shop over the shipped tables: stamina 20, 25, 30, 40, 50 and costs 300, 900, 2500, 6000.
class MineShopTest : public ScriptedBackendTest {
protected:
    // The shop's fields name children of its own node. The two popups are registered as screens
    // because the tests reach them through ScreenRegistry.
    MineShopTest() {
        m_root = &Spawn(R"(
RegisterChildScreens:
/ErrorMessagePopup: {inherits: UI/ErrorMessagePopup}
/ConfirmPopup: {inherits: UI/ConfirmPopup}
/Shop:
  MineShop:
    CurrentMaxStaminaText: Stamina
    CurrentAxeLevelText: Level
    MaxAxeLevelText: Top
    UpgradeCostText: Cost
    AdditionalStaminaText: Extra
    UpgradeButton: Upgrade
  /Stamina: {Label: }
  /Level: {Label: }
  /Top: {Label: }
  /Cost: {Label: }
  /Extra: {Label: }
  /Upgrade:
    inherits: UI/Button
    with: {text: BUTTON_UPGRADE, colour: Confirm, click: MineShop.UI_Upgrade})");
        Step();
    }

    MineShop& Shop() const { return *Ref(m_root->Find("Shop")->GetComponent<MineShop>()); }
    std::string Text(std::string_view path) const {
        return Ref(m_root->Find(path)->GetComponent<Label>())->PlainText();
    }
    bool ButtonTakesInput() const {
        return Ref(m_root->Find("Shop/Upgrade")->GetComponent<BasicButton>())->InputEnabled();
    }
    ConfirmPopup& Confirm() const { return *ScreenRegistry::Instance()->GetScreen<ConfirmPopup>(); }
    // Axe levels count from 0 in the player's details and from 1 on the screen. The doubled braces
    // are fmt's way to write a single one.
    void Hold(int coins, int axeLevel) {
        Apply(
            fmt::format(R"({{"bankUpdate": {{"coins": {}}}, "playerDetails": {{"axe_level": {}}}}})", coins, axeLevel));
        Step();
    }

    GameObject* m_root = nullptr;
};

TEST_F(MineShopTest, ItShowsTheLevelTheCostAndTheExtraStaminaAndSellsOnlyWhatThePlayerCanPayFor) {
    // The first two cases sit on either side of the price, with 300 coins and 299. At level 2 the
    // stamina would go from 30 to 40, hence +10 for 2500. Level 4 is the last of five, so there is
    // no price to pay and no gain to show.
    const struct {
        int coins, level;
        std::string_view stamina, levelText, cost, extra;
        bool extraShown, buttonTakesInput;
    } cases[] = {
        {300, 0, "20", "Level 1", "300", "+5", true, true},
        {299, 0, "20", "Level 1", "300", "+5", true, false},
        {5000, 2, "30", "Level 3", "2500", "+10", true, true},
        {99999, 4, "50", "Level 5", "MAX", "", false, false},
    };
    for (const auto& c : cases) {
        Hold(c.coins, c.level);
        EXPECT_EQ(Text("Shop/Stamina"), c.stamina) << c.level;
        EXPECT_EQ(Text("Shop/Level"), c.levelText);
        EXPECT_EQ(Text("Shop/Top"), "Max 5");
        EXPECT_THAT(Text("Shop/Cost"), HasSubstr(c.cost));
        EXPECT_EQ(m_root->Find("Shop/Extra")->ActiveSelf(), c.extraShown) << c.level;
        // At the top level the text is hidden, so its contents are not compared.
        if (c.extraShown)
            EXPECT_EQ(Text("Shop/Extra"), c.extra);
        EXPECT_EQ(ButtonTakesInput(), c.buttonTakesInput) << c.coins << " coins at level " << c.level;
    }
}

TEST_F(MineShopTest, UpgradingAsksFirstThenAsksTheServerForTheNextLevelOnly) {
    Hold(1000, 0);
    Shop().UI_Upgrade();
    // Gives the popup time to come up before it is read and answered.
    Advance(0.5f);
    EXPECT_TRUE(Confirm().Owner().IsActive());
    EXPECT_EQ(Ref(Confirm().Owner().Find("Body/Note/Message")->GetComponent<Label>())->PlainText(),
              "Upgrade Pickaxe to level 2?");
    EXPECT_TRUE(sent.empty()) << "nothing goes before the player says yes";
    Confirm().UI_Cancel();
    EXPECT_TRUE(sent.empty());

    Shop().UI_Upgrade();
    Advance(0.5f);
    Confirm().UI_Yes();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).request.Body()["eventKey"], "UpgradePickAxe");
    // The request counts from 0, so the level 2 that the popup named goes out as 1.
    EXPECT_EQ(sent.at(0).request.Body()["ToLevel"], 1);
    EXPECT_FALSE(ButtonTakesInput()) << "while the server decides";
    Succeed(R"({"bankUpdate": {"coins": 700}, "playerDetails": {"axe_level": 1}})");
    EXPECT_EQ(Text("Shop/Level"), "Level 2");
    EXPECT_EQ(Text("Shop/Stamina"), "25");
    EXPECT_FALSE(ButtonTakesInput()) << "700 coins do not pay for the next level's 900";
    // Exactly the price must be enough. The new balance arrives with no frame after it, so the
    // shop is refreshed by hand.
    Apply(R"({"bankUpdate": {"coins": 900}})");
    Shop().RefreshUI();
    EXPECT_TRUE(ButtonTakesInput());
}

TEST_F(MineShopTest, ARefusalThatThePlayerHasReadGivesTheButtonBack) {
    Hold(1000, 0);
    Shop().UI_Upgrade();
    Advance(0.5f);
    Confirm().UI_Yes();
    Answer(R"({"@class": ".LogEventResponse", "error": {"code": 8007, "message": "Not now"}})");
    auto* popup = ScreenRegistry::Instance()->GetScreen<ErrorMessagePopupController>();
    // Waits out the opening animation too, so that UI_Close meets a popup at rest.
    ASSERT_TRUE(
        StepUntil([&] { return popup->Owner().IsActive() && !popup->GetComponent<MenuScreen>()->IsAnimating(); }));
    // The refusal alone does not free the button; closing the popup does.
    EXPECT_FALSE(ButtonTakesInput());
    popup->GetComponent<MenuScreen>()->UI_Close();
    ASSERT_TRUE(StepUntil([&] { return ButtonTakesInput(); }));
}

class MineTransitionTest : public EngineTest {
protected:
    MineTransitionTest() {
        m_root = &Spawn(R"(
/Transition:
  active: false
  MineTransition: {NextLevelText: Level, FadeInTime: 0.5, FadeOutTime: 1}
  /Level: {Label: })");
    }
    MineTransition& Transition() const { return *Ref(m_root->Find("Transition")->GetComponent<MineTransition>()); }

    GameObject* m_root = nullptr;
};

TEST_F(MineTransitionTest, ItCoversTheScreenCallsBackOnceAndWaitsUntilAllowedOut) {
    int covered = 0;
    Transition().RunTransition(4, Callback<>(this, [&] { ++covered; }));
    EXPECT_EQ(Ref(m_root->Find("Transition/Level")->GetComponent<Label>())->Text(), "4");
    // With a fade in of 0.5 seconds, 0.4 falls just short and 0.6 is just past it. The five
    // seconds after that would show up a second callback or a cover that lifts by itself.
    Advance(0.4f);
    EXPECT_EQ(covered, 0);
    Advance(0.2f);
    EXPECT_EQ(covered, 1);
    Advance(5);
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(Transition().Covering()) << "a transition that is never let out stays";

    Transition().Continue();
    Step();
    // Covering ends as soon as the fade out begins, while the object stays active until that
    // second has passed.
    EXPECT_FALSE(Transition().Covering());
    EXPECT_TRUE(Transition().Owner().ActiveSelf());
    Advance(1.1f);
    EXPECT_FALSE(Transition().Owner().ActiveSelf());
    EXPECT_EQ(covered, 1);
}

} // namespace
} // namespace Stonefray
