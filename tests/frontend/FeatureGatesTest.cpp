/*
 * Drives the level gates and the notification badges by writing to the local user, then reads back
 * which objects are active and what the labels say. One fixture loads a whole scene, so buildings
 * can react to screens opening and closing; the other shows small snippets with a single widget
 * under test. The user, the config tables and the server clock are shared state that the widgets
 * read for themselves. Storing new data and announcing it are often separate calls, so many steps
 * pair an update with the matching Invoke call, while badges that follow the clock or a plain flag
 * need a Step instead.
 */
#include "frontend/profile/FeatureGates.h"
#include "backend/core/Backend.h"
#include "data/GlobalConfig.h"
#include "data/PlayerXP.h"
#include "data/ServerClock.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Items.h"
#include "data/profile/Quests.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/AvailableOffersTable.h"
#include "data/tables/OffersTable.h"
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
#include "ui/widgets/BasicButton.h"

#include <fmt/format.h>

namespace Stonefray {
namespace {

// The level is not stored as such: the experience total is set to the sum that the level requires,
// and the gates work the level out from it. The details event then lets listeners such as
// ButtonUnlock react at once, without a Step.
void ReachLevel(int level) {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.CurrentPlayerXP = PlayerXP::GetCumulativeExpForLevel(level);
    user.InvokeDetailsChanged();
}

class FeatureGatesTest : public UITest {
protected:
    // The unlock keys named in the scene get their thresholds from these tables. The tests depend
    // on the values: the mine is shut at level 1 and open at 2, the forge needs 3 and the shop 0.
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

    // Call ReachLevel first, because the buildings take their starting state from the level the
    // user has when the scene comes up. The loading screen needs the 0.6 seconds to get out of the
    // way before a test shows screens of its own.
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
    // Takes the button's interactability as the answer and checks that the other parts agree with
    // it: name and badge go with open, lock and tooltip with shut. Burst must be off either way,
    // so this fits a building at rest and would fail on one that has just played its unlock.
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
    // The popup is opened over Other, so closing it uncovers Other and not the hub. That separates
    // the two halves of an unlock: noticing that the level is reached, and carrying it out.
    Show("PlayerLevelUpPopup");
    Advance(0.6f);
    EXPECT_TRUE(MainFrameController::Instance()->IsScreenShowing("PlayerLevelUpPopup"));
    EXPECT_FALSE(Building("Forge").ShouldUnlock()) << "not before the popup has closed";
    Close("PlayerLevelUpPopup");
    Advance(0.6f);
    // ShouldUnlock is the pending state and IsUnlocked the finished one. Closing the popup sets
    // the first; the second has to wait until Other is gone and the main screen is on top again.
    EXPECT_TRUE(Building("Forge").ShouldUnlock());
    EXPECT_FALSE(Building("Forge").IsUnlocked());
    Close("Other");
    Step();
    EXPECT_TRUE(Building("Forge").IsUnlocked());
    // The button works as soon as the unlock starts, while the name, the tooltip and the badge are
    // checked after the animation has had its second to run.
    EXPECT_TRUE(Building("Forge").Owner().GetComponent<Button>()->Interactable());
    GameObject& forge = Building("Forge").Owner();
    EXPECT_TRUE(forge.Find("Burst")->ActiveSelf());
    // The lock's tween ends the unlock.
    Advance(1);
    EXPECT_TRUE(forge.Find("Glow")->ActiveSelf());
    EXPECT_TRUE(forge.Find("Name")->ActiveSelf());
    EXPECT_FALSE(forge.Find("Tooltip")->ActiveSelf());
    EXPECT_TRUE(forge.Find("Badge")->GetComponent<NotificationIcon>()->IsShown());
    // The pending state must be used up by the unlock, or the next return to the hub could play it
    // again.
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
    // The login path applies the level directly. LooksOpen also checks that Burst is off, which is
    // what shows that no animation ran, and nothing may be left pending afterwards.
    Backend::OnLoginComplete();
    EXPECT_TRUE(LooksOpen("Mine"));
    EXPECT_FALSE(Building("Mine").ShouldUnlock());
}

// Needs no scene file: each test shows its own snippet, and the badge or gate in it reads the same
// local user that the test writes to.
class GatesAndBadgesTest : public UITest {
protected:
    GlobalConfig& config = GlobalConfig::WithShippedTables();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
};

TEST_F(GatesAndBadgesTest, AButtonAndAnObjectHideBelowTheirLevelAndComeBackWhenItIsReached) {
    ReachLevel(4);
    // ButtonUnlock hides its own object, so it must go on hearing the details event while
    // inactive, or level 5 could not bring it back. EnableByPlayerLevel sits on a separate object
    // and switches its target. At level 4 the remote case is open because 4 reaches the table's 3,
    // and the 99 is ignored.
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
        // The text follows the count even while the badge is hidden: {false, 2} still writes "2".
        // Visibility needs both the show flag and a count above zero, so -1 is written out but not
        // shown.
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
    // Two of the six entries count, builders_bundle and chest_gilded: both are in the catalogue,
    // are no daily deals and expire far in the future. An expiry of 1 is one second after the Unix
    // epoch, so chest_royal is long over, and coins_small has no expiry at all.
    offers.Load(R"([
  {"offer_id": "builders_bundle", "expires": 4102444800},
  {"offer_id": "chest_gilded", "expires": 4102444800},
  {"offer_id": "daily_deal_0", "expires": 4102444800},
  {"offer_id": "chest_royal", "expires": 1},
  {"offer_id": "coins_small"},
  {"offer_id": "not_in_the_catalogue", "expires": 4102444800}
])");
    user.OnUserAvailableOffersUpdated(offers);
    // Switching the object off and on runs its enable handling again with the new offers already
    // stored. The label has to stay empty, since counting belongs to the change event.
    root.Find("Shop")->SetActive(false);
    root.Find("Shop")->SetActive(true);
    EXPECT_EQ(count(), "") << "showing the badge counts nothing";
    user.InvokeAvailableOffersChanged();
    EXPECT_EQ(count(), "2") << "daily deals, expired offers, lasting ones and unknown ones are no news";
    EXPECT_FALSE(root.Find("Shop/Free")->ActiveSelf());
}

TEST_F(GatesAndBadgesTest, AnOfferAtAPriceOfNothingIsAGiftButOneWithoutAPriceOrForMoneyIsNot) {
    GameObject& root = Show(R"(
/Shop: {NotificationIconShop: {m_NotificationText: Text, FreeItemSceneObject: Free}}
/Shop/Text: {Label: {}}
/Shop/Free: {}
)");
    // The catalogue entry holds the price and the cooldown, while the available offers loaded
    // below say what is on offer and when it was last bought. A cost of zero has to be stated:
    // no_price has no cost entry, and that does not make it free.
    config.OffersTable().Load(R"([
  {"offer_id": "gift", "currency_cost": {"coins": 0, "gems": 0}, "category": "DailyDeal"},
  {"offer_id": "no_price", "category": "DailyDeal"},
  {"offer_id": "for_money", "cost_iap": "com.example.pack", "category": "DailyDeal"},
  {"offer_id": "gift_taken", "currency_cost": {"gems": 0}, "purchase_cooldown": 24, "category": "DailyDeal"}
])");
    // Returns the count and the state of the gift marker together, so a badge that counts a gift
    // without showing the marker, or the reverse, fails the comparison.
    const auto freeCount = [&](std::string_view offers) {
        AvailableOffersTable available;
        available.Load(offers);
        user.OnUserAvailableOffersUpdated(available);
        user.InvokeAvailableOffersChanged();
        return std::pair(root.Find("Shop/Text")->GetComponent<Label>()->Text(), root.Find("Shop/Free")->ActiveSelf());
    };
    const std::int64_t now = ServerClock::ServerUTCSecondsUnixTime();
    // The doubled braces are fmt's escape for literal ones; the single pair takes the purchase
    // time. Bought 60 seconds ago, gift_taken is still cooling down. The result is "0" and not an
    // empty text, because the count did run and found nothing.
    EXPECT_EQ(freeCount(fmt::format(R"([{{"offer_id": "no_price"}}, {{"offer_id": "for_money"}},
                                       {{"offer_id": "gift_taken", "lastPurchased": {}}}])",
                                    now - 60)),
              std::pair(std::string("0"), false));
    // The gift has no expiry, so it does not count as an offer that runs out. The 1 comes from its
    // price alone, even though its category is DailyDeal.
    EXPECT_EQ(freeCount(R"([{"offer_id": "gift"}, {"offer_id": "no_price"}])"), std::pair(std::string("1"), true));
}

TEST_F(GatesAndBadgesTest, TheShelfsDeckTabCountsTheCardsThatCanBeUpgradedNow) {
    // Two cards at level 1, with the fragments for both upgrades and the coins for both together.
    const CardDetails& first = *config.GetCardDetails(1001);
    const CardDetails& second = *config.GetCardDetails(1002);
    const auto [firstCoins, firstCards] = first.GetUpgradeCost(1);
    const auto [secondCoins, secondCards] = second.GetUpgradeCost(1);
    user.OnUserInventoryUpdated({{1001, 1}, {1002, 1}, {5001, firstCards}, {5002, secondCards}});
    // The balance is the larger of the two costs, not their sum. Each card is measured against the
    // whole balance, so both count even where paying for one would leave too little for the other.
    user.OnUserBankUpdated({{"coins", std::max(firstCoins, secondCoins)}});
    // Inventory and bank are filled before the frame is shown, so the first count has to come from
    // the tab's own start, with no change event to prompt it.
    GameObject& root = Show("/Frame: {inherits: Frontend/Frame}");
    GameObject& tab = *Ref(root.Find("Frame/Shelf/Tabs/DeckTab"));
    GameObject& badge = *Ref(tab.Find("Face/Badge"));
    const auto shown = [&] {
        // A hidden badge may still hold an old number in its label, so its text is not read in
        // that case.
        return badge.ActiveSelf() ? badge.Find("Count")->GetComponent<Label>()->Text() : "hidden";
    };
    EXPECT_EQ(tab.GetComponent<BasicButton>()->NotificationCount(), 2);
    EXPECT_EQ(shown(), "2");

    // One fragment fewer leaves the second card short and the first untouched, so the count falls
    // from 2 to 1. The delta needs the inventory event after it before the badge is read.
    user.OnUserInventoryDelta({{5002, -1}});
    user.InvokeInventoryChanged();
    EXPECT_EQ(shown(), "1") << "a card a fragment short waits";
    user.OnUserBankUpdated({{"coins", 0}});
    user.InvokeBankChanged();
    EXPECT_EQ(shown(), "hidden") << "and so does one without the coins";
}

TEST_F(GatesAndBadgesTest, TheChestBadgeCountsReadySlotsAndTheSpecialChestOnceItIsDue) {
    GameObject& root = Show(R"(
/Chests: {NotificationIconChests: {m_NotificationText: Text}}
/Chests/Text: {Label: {}}
)");
    const auto count = [&] { return root.Find("Chests/Text")->GetComponent<Label>()->Text(); };
    const std::int64_t now = ServerClock::ServerUTCSecondsUnixTime();
    const int blocksForTheSpecialChest = config.GetGameConfig().SpecialBrickChestProgression;
    // Slots 0 and 3 have an opening time five seconds in the past and are ready. Slot 1 has only a
    // total duration, so its unlocking has not started, and slot 2 has 600 seconds to go. The
    // special chest starts in 600 seconds as well, which gives 2.
    user.OnUserChestsUpdated(Json::parse(fmt::format(R"({{"slotChests": {{
        "0": {{"chest_id": 4002, "opening_time": {0}}}, "1": {{"chest_id": 4002, "total_opening_time": 3600}},
        "2": {{"chest_id": 4002, "opening_time": {1}}}, "3": {{"chest_id": 4002, "opening_time": {0}}}}},
        "rewardChestStartTime": {2}}})",
                                                     now - 5, now + 600, now + 600)));
    user.InvokeChestsChanged();
    EXPECT_EQ(count(), "2") << "a locked or unlocking slot waits, and so does a special chest that has not begun";

    user.OnUserInventoryUpdated({{Constants::ManaBlockInventoryId, blocksForTheSpecialChest - 1}});
    // This update names only the special chest. The count staying at 2 shows that the slots from
    // the earlier update are kept and not cleared.
    user.OnUserChestsUpdated(Json::parse(fmt::format(R"({{"rewardChestStartTime": {}}})", now - 5)));
    user.InvokeChestsChanged();
    EXPECT_EQ(count(), "2") << "one block short";
    user.OnUserInventoryUpdated({{Constants::ManaBlockInventoryId, blocksForTheSpecialChest}});
    user.InvokeInventoryChanged();
    EXPECT_EQ(count(), "3");

    // Ten minutes on, slot 2 has finished unlocking, with no word from the server.
    ServerClock::SetOffsetSeconds(ServerClock::OffsetSeconds() + 601);
    Step();
    EXPECT_EQ(count(), "4") << "a chest that has unlocked since is ready too";
    // The clock offset is shared state, so it goes back to zero for whatever runs next.
    ServerClock::SetOffsetSeconds(0);
}

TEST_F(GatesAndBadgesTest, TheQuestBadgeCountsTheQuestsThatWaitToBeClaimed) {
    GameObject& root = Show(R"(
/Quests: {NotificationIconQuests: {m_NotificationText: Text}}
/Quests/Text: {Label: {}}
)");
    const std::int64_t now = ServerClock::ServerUTCSecondsUnixTime();
    // Only quest 4 counts, with 5 of 5. The slot with id 0 and quest 7, which starts in 600
    // seconds, both stand at 0 of 0, so comparing progress with goal is not enough: the id and the
    // start time matter too. Quest 8 has 9 of 3 but is locked.
    const std::optional<QuestState> state = QuestState::FromGSData(Json::parse(fmt::format(R"({{"slots": [
        {{"id": 4, "curr": 5, "goal": 5, "start": {0}, "lock": false}},
        {{"id": 6, "curr": 2, "goal": 5, "start": {0}, "lock": false}},
        {{"id": 0, "curr": 0, "goal": 0, "start": {0}, "lock": false}},
        {{"id": 7, "curr": 0, "goal": 0, "start": {1}, "lock": false}},
        {{"id": 8, "curr": 9, "goal": 3, "start": {0}, "lock": true}}]}})",
                                                                                           now - 10, now + 600)));
    // The state is optional and is dereferenced on the next line, so a failed parse has to end the
    // test here.
    ASSERT_TRUE(state);
    user.OnQuestStateUpdated(false, *state);
    EXPECT_EQ(root.Find("Quests/Text")->GetComponent<Label>()->Text(), "1")
        << "an empty slot, one that waits for its next quest and a locked one hold nothing to claim";
}

TEST_F(GatesAndBadgesTest, TheMineBadgeShowsOnceThePickIsRested) {
    GameObject& root = Show(R"(
/Mine: {NotificationIconMine: {m_NotificationObject: Dot}}
/Mine/Dot: {}
)");
    // The refresh time is in milliseconds, hence the factor of 1000. Setting it to the present
    // leaves no elapsed time that could add stamina, so one below full stays one below full.
    const std::int64_t nowMs = ServerClock::ServerUTCSecondsUnixTime() * 1000;
    const int full = user.GetMaxMiningStamina();
    for (const auto& [stamina, shown] : {std::pair{full - 1, false}, {full, true}}) {
        user.OnUserMiningStateUpdated({{"stamina", stamina}, {"last_refresh", nowMs}});
        Step();
        EXPECT_EQ(root.Find("Mine/Dot")->ActiveSelf(), shown) << stamina;
    }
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
    // Gives the user an empty set of equips before the save, so that SaveEquips has deck data to
    // work from.
    user.OnUserDecksUpdated({{"equips", Json::object()}});
    root.Find("Saver")->GetComponent<SaveCosmeticItemEquips>()->SaveEquips();
    Step();
    EXPECT_FALSE(root.Find("Profile/Dot")->ActiveSelf());
}

} // namespace
} // namespace Stonefray
