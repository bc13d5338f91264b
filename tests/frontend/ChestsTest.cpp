/*
 * Follows chests from reward data to the screen. The ChestRewards tests call plain functions that
 * sort a reward into currencies, fragments, avatars and a summary. The ChestsTest fixture sets the
 * server clock, spawns the opening popup and answers requests by hand, and its tests tap through
 * the reveal. They read the popup's state, 0 while it waits for a reward, 1 once it opens and 5 at
 * the summary, along with the shared ChestUnlockDataSource. After Show, the contents come from
 * ReceiveReward or from a server reply.
 */
#include "data/ServerClock.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/DateTime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frontend/chests/ChestOpening.h"
#include "frontend/chests/ChestRewards.h"
#include "frontend/chests/ChestSlots.h"
#include "frontend/chests/RewardChest.h"
#include "frontend/rewards/RewardSequencer.h"
#include "support/ScriptedBackend.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/ItemComponent.h"

namespace Stonefray {
namespace {

using testing::ElementsAre;
using Item = PlayerRewardUpdate::Item;

PlayerRewardUpdate RewardOf(std::vector<PlayerRewardUpdate::Currency> currencies, std::vector<Item> items) {
    PlayerRewardUpdate reward;
    reward.m_Currencies = std::move(currencies);
    reward.m_Items = std::move(items);
    return reward;
}

std::vector<int> Codes(const std::vector<Item>& items) {
    std::vector<int> codes;
    for (const Item& item : items)
        codes.push_back(item.Code);
    return codes;
}

TEST(ChestRewardsTest, OnlyGainsAreShownAndTheSummaryHoldsThemAll) {
    // Zero and negative amounts are no gains, so gems, quest_points, 5003 and 5004 drop out. 1002
    // and 7001 are gains but not fragments.
    const PlayerRewardUpdate reward = RewardOf({{"coins", 120}, {"gems", 0}, {"quest_points", -3}},
                                               {{5001, 3}, {1002, 1}, {5002, 2}, {5003, 0}, {5004, -1}, {7001, 1}});
    ASSERT_EQ(ChestRewards::Currencies(reward).size(), 1u);
    EXPECT_THAT(Codes(ChestRewards::CardFragments(reward)), ElementsAre(5001, 5002));

    const ChestRewards::Summary summary = ChestRewards::SummaryOf(reward);
    EXPECT_EQ(std::pair(summary.Coins, summary.Gems), std::pair(120, 0));
    EXPECT_THAT(Codes(summary.Cards), ElementsAre(5001, 5002));
    EXPECT_TRUE(ChestRewards::UnlockedCardOf(reward, {5002, 2})) << "the same reward holds card 1002";
    EXPECT_FALSE(ChestRewards::UnlockedCardOf(reward, {5001, 3}));
}

TEST(ChestRewardsTest, TheSummaryListsEveryItemThatTheRevealShowedAndNoCardTwice) {
    // Card fragments 5001, the card level 1002 that they unlock, a forging stone 2008 and a new avatar 7001.
    const PlayerRewardUpdate reward =
        RewardOf({{"coins", 40}}, {{5001, 3}, {2008, 3}, {1002, 1}, {7001, 1}, {2009, 0}, {7002, 1}});
    // Tells the summary which items the reveal showed. 2009 passes it but has a quantity of 0, and
    // 7002 is a gain that it does not pass, so neither is listed.
    const auto shown = [](const Item& item) { return item.Code == 2008 || item.Code == 2009 || item.Code == 7001; };

    const ChestRewards::Summary summary = ChestRewards::SummaryOf(reward, shown);
    EXPECT_THAT(Codes(summary.Cards), ElementsAre(5001));
    EXPECT_THAT(Codes(summary.Items), ElementsAre(2008, 7001));
    EXPECT_EQ(summary.Items[0].Quantity, 3);
    EXPECT_TRUE(ChestRewards::SummaryOf(reward).Items.empty());
}

TEST(ChestRewardsTest, OnlyFirstCopiesOfKnownAvatarsAreShown) {
    const PlayerRewardUpdate reward = RewardOf({}, {{7001, 1}, {7002, 1}, {7003, 1}, {7004, 0}, {5001, 1}});
    // Counts include the reward itself: two of 7002 mean that an earlier copy was there, while one
    // of 7001 is the first.
    const auto owned = [](int id) { return id == 7002 ? 2 : 1; };
    const auto known = [](int id) { return id != 7003; };
    // 7003 is refused as unknown, 7004 for its zero quantity and 5001 as no avatar.
    EXPECT_THAT(Codes(ChestRewards::NewAvatars(reward, owned, known)), ElementsAre(7001));
}

TEST(ChestRewardsTest, DeckCardsComeFirstAndEachGroupKeepsItsOrder) {
    struct Case {
        std::vector<int> cards, deck;
        size_t keep;
        std::vector<int> expected;
    };
    // In the first case 2, 6 and 7 are in the deck and come in the order of cards, not of deck; 1
    // and 3 then fill up the five places. In the last all nine are in the deck, and the cut to
    // five still applies.
    for (const Case& c : std::initializer_list<Case>{
             {{1, 2, 3, 4, 5, 6, 7}, {6, 2, 7}, 5, {2, 6, 7, 1, 3}},
             {{1, 2, 3}, {}, 5, {1, 2, 3}},
             {{9, 8, 7, 6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, {9, 8, 7, 6, 5}},
         })
        EXPECT_EQ(ChestRewards::DeckCardsFirst(c.cards, c.deck, c.keep), c.expected);
}

class ChestsTest : public ScriptedBackendTest {
protected:
    ChestsTest() {
        // Shifts the server's time to Now at this moment, so that times in the test data can be
        // written as Now plus or minus seconds.
        ServerClock::SetOffsetSeconds(Now - DateTime::UtcNow().ToUnixSeconds());
        m_root = &Spawn(R"(
RegisterChildScreens:
/ChestRewardPopup: {inherits: Frontend/ChestRewardPopup}
/Opener: {OpenAllOwnedChestsPopup: {}})");
        // Gives the spawned screens a step to register before a test asks the registry for them.
        Step();
    }

    static ChestRewardPopup& Opening() { return *Ref(ScreenRegistry::Instance()->GetScreen<ChestRewardPopup>()); }
    static ChestUnlockDataSource& Unlock() { return ChestUnlockDataSource::Instance(); }
    static MenuScreen& OpeningScreen() { return *Ref(Opening().GetComponent<MenuScreen>()); }
    OpenAllOwnedChestsPopup& Opener() {
        return *Ref(Ref(m_root->Find("Opener"))->GetComponent<OpenAllOwnedChestsPopup>());
    }

    /// Taps on every so often until the summary shows.
    bool TapToSummary() {
        // The tap sits inside the condition, so it is repeated each time the condition is tested;
        // 5 is the summary's state.
        return StepUntil([&] {
            Opening().UI_Continue();
            return Opening().CurrentState() == 5;
        });
    }
    std::string SummaryCoins() {
        GameObject& coins = *Ref(Opening().Owner().Find("Body/States/Summary/Show/Panel/Currencies/Coins"));
        // A hidden row gives an empty text, so a stale amount in its label cannot pass for a shown
        // one.
        return coins.IsActive() ? Ref(coins.Find("Amount")->GetComponent<Label>())->Text() : "";
    }
    void Close() {
        // An animation still under way has to end before the popup is asked to close. ASSERT_TRUE
        // returns from Close alone, not from the calling test.
        ASSERT_TRUE(StepUntil([&] { return !OpeningScreen().IsAnimating(); }));
        OpeningScreen().UI_Close();
        // The next chest of a queue shows the popup again at once.
        ASSERT_TRUE(StepUntil([&] { return !OpeningScreen().IsShowing() || Opening().CurrentState() != 5; }));
        Step();
    }

    static constexpr std::int64_t Now = 1'000'000;
    GameObject* m_root = nullptr;
};

TEST_F(ChestsTest, ASecondChestOnlyOpensForGemsWhileTheFirstUnlocks) {
    // Slot 0 is unlocking with 1800 of its 3600 seconds left, slot 1 waits with its full time, and
    // slot 2 holds chest 4000, which is free to skip. Doubled braces are fmt's way of writing one.
    User().OnUserChestsUpdated(Json::parse(fmt::format(R"({{"slotChests": {{
        "0": {{"chest_id": 4002, "opening_time": {}, "total_opening_time": 3600}},
        "1": {{"chest_id": 4002, "total_opening_time": 3600}}, "2": {{"chest_id": 4000, "total_opening_time": 3600}}}}}})",
                                                       Now + 1800)));
    ChestPopup& popup = *Spawn("ChestPopup:").GetComponent<ChestPopup>();
    ChestInfoDataSource& info = ChestInfoDataSource::Instance();
    popup.Show(1);
    // Slot 1 cannot start its own unlock while slot 0 runs, so skipping is the way left: 3600
    // seconds cost 4 gems, and slot 0's remaining 1800 cost 2.
    EXPECT_EQ(std::tuple(info.CanStartUnlock.GetTypedValue(), info.CanSkipUnlockNow.GetTypedValue(),
                         info.IsAnotherChestUnlocking.GetTypedValue(), info.SkipCostDiamonds.GetTypedValue()),
              std::tuple(false, true, true, 4));
    popup.Show(0);
    EXPECT_EQ(std::tuple(info.IsUnlocking.GetTypedValue(), info.SkipCostDiamonds.GetTypedValue()), std::tuple(true, 2));
    popup.Show(2);
    EXPECT_EQ(std::tuple(info.IsFreeToSkip.GetTypedValue(), info.SkipCostDiamonds.GetTypedValue()),
              std::tuple(true, 0));

    // Three gems lie between the two prices, so the same balance refuses slot 1 and pays for slot
    // 0.
    Apply(R"({"bankUpdate": {"gems": 3}})");
    popup.OpenChest(1);
    EXPECT_TRUE(sent.empty()) << "4 gems are wanted";
    popup.OpenChest(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request.Body().value("SlotIndex", -1), 0);
}

TEST_F(ChestsTest, ItemsAreRevealedInTurnAndASkipNeverShowsTheChestBefore) {
    Opening().Show(4002);
    ASSERT_TRUE(StepUntil([&] { return Opening().CurrentState() == 0; }));
    Opening().ReceiveReward(RewardOf({{"coins", 75}, {"gems", 2}}, {{5001, 3}, {5002, 2}, {5003, 1}}));
    // Two currencies and three cards make five items; the first is no longer counted, so four
    // remain.
    EXPECT_EQ(Unlock().NumberItemsRemaining.GetTypedValue(), 4);
    ASSERT_TRUE(StepUntil([&] { return Opening().CurrentState() == 1; })) << "the chest opens on its reward";

    std::vector<int> counts;
    // Each card comes with how many of it the chest added, and its picture.
    GameObject& added = *Ref(Opening().Owner().Find("Body/States/Card/Show/Item/Count"));
    std::vector<std::pair<std::string, Sprite*>> cards;
    ASSERT_TRUE(StepUntil([&] {
        // Records a count when it differs from the last one, so steps on which nothing moved add
        // nothing and a skipped item would show as a gap.
        if (counts.empty() || counts.back() != Unlock().NumberItemsRemaining.GetTypedValue())
            counts.push_back(Unlock().NumberItemsRemaining.GetTypedValue());
        const std::pair shown(Ref(added.Find("Amount")->GetComponent<Label>())->Text(),
                              Ref(added.Find("Icon")->GetComponent<Image>())->GetSprite());
        // An empty label means that no card has come yet, and an unchanged text and picture are
        // still the same card.
        if (!shown.first.empty() && (cards.empty() || cards.back() != shown))
            cards.push_back(shown);
        Opening().UI_Continue();
        return Opening().CurrentState() == 5;
    }));
    EXPECT_THAT(counts, ElementsAre(4, 3, 2, 1, 0));
    EXPECT_THAT(cards,
                ElementsAre(std::pair("+3", Item{5001, 3}.Icon().Get()), std::pair("+2", Item{5002, 2}.Icon().Get()),
                            std::pair("+1", Item{5003, 1}.Icon().Get())));
    // Guards the comparison above, which missing pictures on both sides would also satisfy.
    EXPECT_NE(cards.front().second, nullptr);
    EXPECT_EQ(SummaryCoins(), "+75");
    EXPECT_EQ(Unlock().AllCards.Length(), 3);
    Close();

    Opening().Show(4003);
    ASSERT_TRUE(StepUntil([&] { return Opening().CurrentState() == 0; }));
    // Skips before any reward has come for chest 4003: the summary must be empty and not repeat
    // the 75 coins and three cards of chest 4002.
    Opening().UI_SkipToEnd();
    Step(3);
    EXPECT_EQ(Opening().CurrentState(), 5);
    EXPECT_EQ(SummaryCoins(), "") << "nothing of the last chest";
    EXPECT_EQ(Unlock().AllCards.Length(), 0);
    Opening().UI_SkipToEnd();
    EXPECT_EQ(Opening().CurrentState(), 5);
}

TEST_F(ChestsTest, AForgingStoneShowsItsOwnPictureAndReachesTheSummaryByName) {
    Opening().Show(4002);
    ASSERT_TRUE(StepUntil([&] { return Opening().CurrentState() == 0; }));
    Opening().ReceiveReward(RewardOf({{"coins", 20}}, {{5001, 2}, {2008, 3}}));
    // The coins, the card and the stone, after the one on show.
    EXPECT_EQ(Unlock().NumberItemsRemaining.GetTypedValue(), 2);

    const ItemComponent* picture =
        Ref(Opening().Owner().Find("Body/States/Gem/Show/Item/Picture"))->GetComponent<ItemComponent>();
    ASSERT_NE(picture, nullptr);
    int pictured = 0;
    ASSERT_TRUE(StepUntil([&] {
        // The picture may hold another id at other times, so the highest seen is kept and must be
        // the stone's.
        pictured = std::max(pictured, picture->ItemId());
        Opening().UI_Continue();
        return Opening().CurrentState() == 5;
    }));
    EXPECT_EQ(pictured, 2008);
    EXPECT_EQ(Unlock().AllCards.Length(), 1);
    ASSERT_EQ(Unlock().AllItems.Length(), 1) << "every item that was counted is listed";
    const ChestUnlockDataSource::AwardedItem& stone = *Unlock().AllItems.GetTypedValue()[0];
    EXPECT_EQ(stone.ItemId.GetTypedValue(), 2008);
    EXPECT_EQ(stone.NumAwarded.GetTypedValue(), 3);
    EXPECT_EQ(stone.Name.GetTypedValue(), "Rough Emerald");

    // A card's "+1" and the stone's "+3" are written alike, beneath their pictures.
    ASSERT_TRUE(StepUntil([&] { return !OpeningScreen().IsAnimating(); }));
    // Sizes are compared in screen space, so the popup's movement has to be over and the layout
    // settled.
    Step(4);
    struct Count {
        Rect tile, count;
        float size;
    };
    // Measures the first active tile of a list that has a Count; inactive tiles are passed over,
    // and a list without one gives nullopt.
    const auto countIn = [&](std::string_view list) -> std::optional<Count> {
        const GameObject& panel = *Opening().Owner().Find("Body/States/Summary/Show/Panel/" + std::string(list));
        for (const auto& tile : panel.Children())
            if (tile->IsActive())
                if (const GameObject* count = tile->Find("Count"))
                    return Count{Ref(tile->GetComponent<RectTransform>())->ScreenRect(),
                                 Ref(count->GetComponent<RectTransform>())->ScreenRect(),
                                 Ref(count->GetComponent<Label>())->FontSize()};
        return std::nullopt;
    };
    const std::optional<Count> card = countIn("Cards"), item = countIn("Items");
    ASSERT_TRUE(card && item);
    EXPECT_EQ(item->size, card->size);
    for (const Count& each : {*card, *item}) {
        EXPECT_FLOAT_EQ(each.count.y, each.tile.y) << "along the foot of its tile";
        EXPECT_FLOAT_EQ(each.count.width, each.tile.width) << "across the whole tile";
    }
    EXPECT_FLOAT_EQ(item->count.height, card->count.height);
    Close();
}

TEST_F(ChestsTest, TheBalancesCountUpAsTheRevealShowsEachAmount) {
    using Shown = std::pair<int, int>;
    // These are the balances as displayed, which lag behind the real ones while a reveal holds
    // amounts back.
    const auto shown = [&] { return Shown(User().CoinBalanceDisplay(), User().GemBalanceDisplay()); };
    Apply(R"({"bankUpdate": {"coins": 100, "gems": 5}})");
    Opening().Show(4002);
    ASSERT_TRUE(StepUntil([&] { return Opening().CurrentState() == 0; }));
    // The reply raises the balances before the popup hears of it.
    Apply(R"({"bankUpdate": {"coins": 175, "gems": 7}})");
    Opening().ReceiveReward(RewardOf({{"coins", 75}, {"gems", 2}}, {{5001, 3}}));
    // The bank already has 175 and 7; the 75 coins and 2 gems stay held back until their turn.
    EXPECT_EQ(shown(), Shown(100, 5));
    std::vector<Shown> steps{shown()};
    ASSERT_TRUE(StepUntil([&] {
        if (steps.back() != shown())
            steps.push_back(shown());
        Opening().UI_Continue();
        return Opening().CurrentState() == 5;
    }));
    EXPECT_THAT(steps, ElementsAre(Shown(100, 5), Shown(175, 5), Shown(175, 7)));
    Close();

    // A skip shows it all at once, and a popup that closes early gives back what it held.
    Apply(R"({"bankUpdate": {"coins": 225}})");
    Opening().Show(4003);
    ASSERT_TRUE(StepUntil([&] { return Opening().CurrentState() == 0; }));
    Opening().ReceiveReward(RewardOf({{"coins", 50}}, {}));
    EXPECT_EQ(shown(), Shown(175, 7));
    Opening().UI_SkipToEnd();
    EXPECT_EQ(shown(), Shown(225, 7));
    Close();

    Apply(R"({"bankUpdate": {"coins": 250}})");
    Opening().Show(4003);
    // The reward is handed over without waiting for state 0, and the popup goes before its reveal;
    // until then 250 less the 25 held back shows as 225.
    Opening().ReceiveReward(RewardOf({{"coins", 25}}, {}));
    EXPECT_EQ(shown(), Shown(225, 7));
    Opening().Owner().SetActive(false);
    EXPECT_EQ(shown(), Shown(250, 7));
}

TEST_F(ChestsTest, TheManaChestOpensForEnoughBlocksOnceItsLockHasRunOut) {
    GameObject& widget = Spawn(R"(
RewardChestComponent: {RequiredToOpenCounterText: Count, TimeRemainingText: Time, ReadyToOpenRoot: Ready,
                       NotReadyToOpenRoot: NotReady, TimeLockedStateRoot: Locked, UnlockingStateRoot: Unlocking}
/Count: {Label: {}}
/Time: {Label: {}}
/Ready: {}
/NotReady: {}
/Locked: {}
/Unlocking: {})");
    RewardChestComponent& chest = *widget.GetComponent<RewardChestComponent>();
    const auto text = [&](const char* name) { return Ref(widget.Find(name)->GetComponent<Label>())->Text(); };
    const auto active = [&](const char* name) { return Ref(widget.Find(name))->IsActive(); };
    struct Case {
        int blocks;
        // Seconds from Now to the start time: below zero the lock has run out, above zero it still
        // holds.
        std::int64_t startsIn;
        std::string counter;
        bool ready, locked;
    };
    // Ten blocks open the chest. 3 are too few, 10 are just enough, and 12 are enough but locked
    // for 7200 seconds more.
    for (const Case& c : {Case{3, -10, "3/10", false, false}, Case{10, -10, "10/10", true, false},
                          Case{12, 7200, "12/10", false, true}}) {
        Apply(fmt::format(R"({{"inventoryUpdate": {{"items": {{"2999": {}}}}},
                              "playerChests": {{"rewardChestStartTime": {}}}}})",
                          c.blocks, Now + c.startsIn));
        EXPECT_EQ(text("Count"), c.counter);
        EXPECT_EQ(std::tuple(active("Ready"), active("NotReady"), active("Locked"), active("Unlocking")),
                  std::tuple(c.ready, !c.ready, c.locked, !c.locked))
            << c.counter;
        EXPECT_EQ(text("Time") == "Now", !c.locked) << c.counter;
        chest.UI_Open();
        // An answered request leaves the list, so the locked case after the ready one starts from
        // an empty list again.
        EXPECT_EQ(sent.size(), c.ready ? 1u : 0u) << c.counter;
        if (!c.ready)
            continue;
        EXPECT_EQ(sent[0].request.Body()["eventKey"], "OpenRewardChest");
        EXPECT_TRUE(OpeningScreen().IsShowing());
        Succeed(R"({"chestReward": {"chest_id": 4001}, "bankUpdate": {"coins": 40}})");
        ASSERT_TRUE(TapToSummary());
        EXPECT_EQ(SummaryCoins(), "+40");
        Close();
    }
}

TEST_F(ChestsTest, TheFreeGiftStaysLockedWithoutAFreeChest) {
    GameObject& button = Spawn(R"(
FreeGiftChestButton: {LockedStateObject: Locked, UnlockedStateObject: Unlocked, UnlockInTimeText: Time}
/Locked: {}
/Unlocked: {}
/Time: {Label: {}})");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Deprecated behaviour 'FreeGiftChestButton'")));
    EXPECT_EQ(std::pair(Ref(button.Find("Locked"))->IsActive(), Ref(button.Find("Unlocked"))->IsActive()),
              std::pair(true, false));
    // With no free chest to count down to, the label shows this text, and the press below opens
    // nothing.
    EXPECT_EQ(Ref(button.Find("Time")->GetComponent<Label>())->Text(), "<No GS>");
    button.GetComponent<FreeGiftChestButton>()->UI_OnPressed();
    EXPECT_FALSE(OpeningScreen().IsShowing());
}

TEST_F(ChestsTest, AClaimedChestOpensTheOwnedChestsAndHoldsNothingBack) {
    Spawn(R"(
RegisterChildScreens:
/MainScreen: {MenuScreen: {}}
/MainScreen/Opener: {OpenAllOwnedChestsPopup: {}})");
    Step();
    Apply(R"({"inventoryUpdate": {"items": {"4002": 1}}})");
    PlayerRewardSequencer::ShowPlayerRewards({.m_Currencies = {{"coins", 40}}, .m_Items = {{4002, 1}}}, nullptr);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request.Body()["eventKey"], "OpenInventoryChest");
    // The reward also had 40 coins, and none of them may stay pending while the chest opens.
    EXPECT_EQ(User().PendingReward()->GetCurrencyCount("coins"), 0);
}

// A chest of the inventory opens in the hub without being asked for: it says which track paid it, where one did. The
// arena track pays an Oak Chest at 40 stars and a Gilded Chest at 1080 and 2650; the season track a Mana Chest for its
// second tier, done at 20 season stars.
TEST_F(ChestsTest, AChestThatOpensByItselfSaysWhichTrackPaidIt) {
    const struct {
        int chestId, arenaStars, seasonStars;
        std::string origin;
    } cases[] = {
        {4002, 45, 0, "Your reward on the arena track, for reaching 40 stars"},
        {4004, 2700, 0, "Your reward on the arena track, for reaching 2650 stars"},
        {4002, 30, 0, ""},
        {4001, 0, 20, "Your reward on the season track"},
        {4001, 0, 19, ""},
    };
    // 2700 stars pass both Gilded Chest tiers, 1080 and 2650, and the higher is named. 30 stars
    // reach no Oak Chest tier and 19 season stars miss the 20, so those chests open without an
    // origin.
    for (const auto& [chestId, arenaStars, seasonStars, origin] : cases) {
        SCOPED_TRACE(fmt::format("chest {} at {} stars, {} season stars", chestId, arenaStars, seasonStars));
        User().ArenaXP = arenaStars;
        Apply(
            fmt::format(R"({{"inventoryUpdate": {{"items": {{"{}": 1, "season_star": {}}}}}}})", chestId, seasonStars));
        Step();
        Opener().Show({});
        EXPECT_EQ(Unlock().ChestOrigin.GetTypedValue(), origin);
        // The reply sets the chest's count to 0, so it is not found again when the next case shows
        // the opener.
        Succeed(fmt::format(R"({{"chestReward": {{"chest_id": 1}}, "inventoryUpdate": {{"items": {{"{}": 0}}}}}})",
                            chestId));
        ASSERT_TRUE(TapToSummary());
        Close();
    }
    // A chest that the player chose to open needs no word of where it came from.
    Opening().Show(4002);
    EXPECT_EQ(Unlock().ChestOrigin.GetTypedValue(), "");
}

TEST_F(ChestsTest, InventoryChestsOpenInTurnAndAShowWhileThatRunsQueuesNothingMore) {
    // Three chests in all, as 5001 is a card fragment. The first opens at once, which leaves two
    // queued.
    Apply(R"({"inventoryUpdate": {"items": {"4001": 2, "4005": 1, "5001": 4}}})");
    Step();
    ASSERT_TRUE(Opener().ShouldShow());
    int first = 0, second = 0;
    Opener().Show({this, [&] { ++first; }});
    // Comes while the first run is under way: it adds no chest, yet its callback is still owed and
    // is called when the run ends.
    Opener().Show({this, [&] { ++second; }});
    EXPECT_EQ(Opener().QueuedChests(), 2);

    std::vector<int> opened;
    for (int chest = 0; chest < 3; ++chest) {
        // One request at a time: the next chest is asked for after the popup of the one before has
        // closed.
        ASSERT_EQ(sent.size(), 1u) << chest;
        // ChestId is read from what Succeed returns, which is the request just answered, not the
        // reply with its chest_id of 1.
        opened.push_back(
            Succeed(R"({"chestReward": {"chest_id": 1}, "bankUpdate": {"coins": 10}})").value("ChestId", 0));
        ASSERT_TRUE(TapToSummary());
        // Neither callback may run while a summary is still up, not even at the last chest.
        EXPECT_EQ(first + second, 0);
        Close();
    }
    EXPECT_THAT(opened, ElementsAre(4001, 4001, 4005));
    EXPECT_EQ(std::pair(first, second), std::pair(1, 1));
    EXPECT_TRUE(sent.empty());
}

} // namespace
} // namespace Stonefray
