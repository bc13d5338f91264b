/*
 * Drives the forge screen from button press to popup, and checks both what the player sees and
 * what goes to the backend. The fixture gives the player a fixed holding, spawns the screens and
 * picks the cut amethyst. A test then presses the panel's buttons, looks at the requests in sent,
 * answers them by hand with Succeed or Answer, and steps frames until the panel has settled. The
 * InventoryGrid tests at the end need no screen: they cover the grid's cell count, the slot
 * selection event and the item set.
 */
#include "frontend/forge/Forge.h"

#include "data/GlobalConfig.h"
#include "data/constants/Items.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/RecipeTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/cards/CardInfoPopup.h"
#include "frontend/cards/CardVisuals.h"
#include "frontend/cards/DeckSlots.h"
#include "frontend/inventory/Inventory.h"
#include "support/ScriptedBackend.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ItemComponent.h"

#include <gmock/gmock.h>

#include <thread>

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Recipe 3001 forges a Cut Amethyst (2001) from 20 rubble (2000) and 3 rough amethysts (2006).
constexpr std::string_view Holding = R"({"inventoryUpdate": {"items": {"2000": 60, "2006": 8, "2001": 1},
                                        "force_refresh": true}})";
// The holding after forging two: 60 - 2 × 20 = 20 rubble, 8 - 2 × 3 = 2 rough amethysts and 1 + 2
// = 3 cut ones. It answers a request for a quantity of 2, so a test that uses it raises the
// quantity by one first.
constexpr std::string_view Forged = R"({"inventoryUpdate": {"items": {"2000": 20, "2006": 2, "2001": 3}}})";

/// The forge screen and its failed popup, over a backend that the test answers.
class ForgeTest : public ScriptedBackendTest {
protected:
    // The holding is applied before the screens are spawned, so the grid has its items when it is
    // first shown. The pending reward is cleared here and again in the destructor, so that coins
    // or forged items still held back by one test do not shift the display counts of the next.
    ForgeTest() {
        User().ClearPendingReward();
        Apply(Holding);
        m_root = &Spawn(R"(
RegisterChildScreens:
/ErrorMessagePopup: {inherits: UI/ErrorMessagePopup}
/ForgeFailedPopup: {inherits: Frontend/ForgeFailedPopup}
/ForgeSuccessPopup: {inherits: Frontend/ForgeSuccessPopup}
/CardInfoPopup: {MenuScreen: {IsPopup: true}, CardInfoPopup: {}}
/Forge: {inherits: Frontend/ForgeScreen})");
        Step();
        Screen("Forge").UI_Show();
        Step();
        // The grid selects its first item, rubble, which no recipe makes; the player picks the cut amethyst.
        for (InventorySlot* slot : Part("Forge/Body/Grid").GetComponentsInChildren<InventorySlot>())
            if (slot->ItemId() == 2001)
                slot->UI_OnPressed();
        EXPECT_EQ(Panel().ForgeItemId(), 2001);
        // Taking the errors here also empties the list, so that a later TakeErrors() sees just
        // what the test itself caused. The test of the empty reward relies on this, as it expects
        // exactly one error.
        EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Deprecated behaviour 'InventorySlot'")));
    }
    ~ForgeTest() override { User().ClearPendingReward(); }

    // Paths start below the spawned root, so they follow the names in the constructor's scene
    // text, such as "Forge/Body/Panel".
    GameObject& Part(std::string_view path) const { return *Ref(m_root->Find(path)); }
    MenuScreen& Screen(std::string_view path) const { return *Ref(Part(path).GetComponent<MenuScreen>()); }
    ForgePanel& Panel() const { return *Ref(Part("Forge/Body/Panel").GetComponent<ForgePanel>()); }
    BasicButton& ForgeButton() const {
        return *Ref(Part("Forge/Body/Panel/CanForge/Forge").GetComponent<BasicButton>());
    }
    // Both signs are needed: the label tells that no forging is under way, and the Button beside
    // it tells that a press would be taken.
    bool ForgeButtonReady() const {
        return ForgeButton().Text() == "BUTTON_FORGE" && Ref(ForgeButton().GetComponent<Button>())->Interactable();
    }
    std::string Text(std::string_view path) const { return Ref(Part(path).GetComponent<Label>())->Text(); }
    bool FailedPopupShows() const { return Part("ForgeFailedPopup").IsActive(); }
    bool SuccessPopupShows() const { return Part("ForgeSuccessPopup").IsActive(); }
    /// The interactions reported from one screen.
    long Interactions(std::string_view screen) const {
        // The quotes around the name keep a longer or shorter screen name from matching: "forge"
        // would not count an event of "forge_success".
        return std::ranges::count_if(events, [&](const std::string& e) {
            return e.starts_with("ui_interact ") && e.find(fmt::format("\"{}\"", screen)) != std::string::npos;
        });
    }
    /// The forge's answer is in; the hammer has come down.
    [[nodiscard]] bool Settled() {
        // False means that the panel was still forging when StepUntil gave up, so callers assert
        // on it before they look at the result.
        return StepUntil([&] { return !Panel().Forging(); });
    }

    GameObject* m_root = nullptr;
};

// The server's counts arrive at once, but the display keeps the old ones until the animation ends.
// The forge does this through the pending reward, which the match's coins share, so ending the
// forge must release its own items and leave the 40 coins pending.
TEST_F(ForgeTest, ForgingHoldsTheNewCountsBackUntilTheHammerFallsAndLeavesCoinsOnTheirWay) {
    PlayerRewardUpdate matchCoins;
    matchCoins.AdjustCurrency(Constants::CoinId, 40);
    User().AddPendingReward(matchCoins);

    // The quantity starts at 1, so this asks for 2.
    Panel().UI_AdjustForgeItemCount(1);
    Panel().UI_ForgeItem();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).request.Body()["RecipeId"], 3001);
    EXPECT_EQ(sent.at(0).request.Body()["RecipeQuantity"], 2);
    EXPECT_EQ(ForgeButton().Text(), "BUTTON_FORGING");
    // Pressed again while the first request is unanswered: the press must be dropped, or the same
    // ingredients would be spent twice.
    Panel().UI_ForgeItem();
    EXPECT_EQ(sent.size(), 1) << "one forge at a time";

    Succeed(Forged);
    EXPECT_EQ(User().GetInventoryDisplayCount(2000, true), 60) << "until the animation has played";
    EXPECT_EQ(User().GetInventoryDisplayCount(2001, true), 1);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(ForgeButtonReady());
    EXPECT_EQ(User().GetInventoryDisplayCount(2000, true), 20);
    EXPECT_EQ(User().GetInventoryDisplayCount(2006, true), 2);
    EXPECT_EQ(User().GetInventoryDisplayCount(2001, true), 3);
    EXPECT_EQ(User().PendingReward()->GetCurrencyCount(Constants::CoinId), 40) << "the match's coins still fly";
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Deprecated behaviour")));
}

// Follows the success popup through its whole life: hidden while the hammer falls, shown with the
// amount made, then closed and reported. The player ends up holding 3 cut amethysts but made 2, so
// the name line must say 2.
TEST_F(ForgeTest, WhatWasMadeIsShownOnceTheHammerFallsAndClosingItIsReportedOnce) {
    Step(3);
    EXPECT_EQ(Interactions("forge_success"), 0) << "the popup has not been seen yet";
    Panel().UI_AdjustForgeItemCount(1);
    Panel().UI_ForgeItem();
    Succeed(Forged);
    EXPECT_FALSE(SuccessPopupShows()) << "before the animation has played";
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(StepUntil([&] { return SuccessPopupShows(); }));
    Step(2);
    EXPECT_EQ(Ref(Part("ForgeSuccessPopup/Body/Picture/Made/Item").GetComponent<ItemComponent>())->ItemId(), 2001);
    EXPECT_EQ(Text("ForgeSuccessPopup/Body/Name"), "Cut Amethyst × 2") << "how many were made, not how many are held";
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, testing::Each(HasSubstr("Deprecated behaviour")));
    EXPECT_THAT(errors, testing::Not(testing::Contains(HasSubstr("ForgeSuccessPopup"))))
        << "the popup that the forge shows is no deprecated one";

    // The opening animation has to end before the popup is closed, so that UI_Close acts on a
    // popup at rest.
    ASSERT_TRUE(StepUntil([&] { return !Screen("ForgeSuccessPopup").IsAnimating(); }));
    Screen("ForgeSuccessPopup").UI_Close();
    ASSERT_TRUE(StepUntil([&] { return !SuccessPopupShows(); }));
    // A few more frames after the popup has gone, so that a second report of the same closing
    // would be counted too.
    Step(3);
    EXPECT_EQ(Interactions("forge_success"), 1);
}

// Covers two ways a forge can bring nothing. An answer without items logs an error and frees the
// button when the panel settles; a refusal opens the error popup and keeps the button blocked
// until that popup is closed.
TEST_F(ForgeTest, AnEmptyRewardOrARefusalGivesTheForgeButtonBack) {
    Panel().UI_ForgeItem();
    Succeed("{}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ForgeItem() returned with 0 reward items")));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(ForgeButtonReady());

    Panel().UI_ForgeItem();
    Answer(R"({"@class": ".LogEventResponse", "error": {"code": 8007, "message": "Not now"}})");
    auto* popup = ScreenRegistry::Instance()->GetScreen<ErrorMessagePopupController>();
    ASSERT_TRUE(
        StepUntil([&] { return popup->Owner().IsActive() && !popup->GetComponent<MenuScreen>()->IsAnimating(); }));
    EXPECT_FALSE(ForgeButtonReady()) << "until the player has read why";
    popup->GetComponent<MenuScreen>()->UI_Close();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(ForgeButtonReady());
}

// Three need 3 × 20 = 60 rubble, which the player has exactly, and 3 × 3 = 9 rough amethysts, of
// which there are 8. The popup shows held over needed for both ingredients, also for the one that
// suffices.
TEST_F(ForgeTest, OneIngredientShortShowsWhatIsMissingAndSendsNothing) {
    Panel().UI_AdjustForgeItemCount(2);
    EXPECT_EQ(Panel().Quantity(), 3) << "8 rough amethysts make two, not three";
    Panel().UI_ForgeItem();
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(StepUntil([&] { return FailedPopupShows(); }));
    Step(2);
    EXPECT_EQ(Text("ForgeFailedPopup/Body/Needs/Blocks/Count"), "60/60");
    EXPECT_EQ(Text("ForgeFailedPopup/Body/Needs/Gem/Count"), "8/9");
    EXPECT_TRUE(ForgeButtonReady());
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Deprecated behaviour")));
}

// Each case takes another branch of the text: the rubble that recipes share, a rough gem that has
// a recipe, an item that no recipe uses, and an id for which no name is given.
TEST_F(ForgeTest, AnItemWithoutARecipeIsNamedWithWhatTheForgeMakesOfIt) {
    const struct {
        int itemId;
        const char* said;
    } cases[] = {
        {2000, "Battles bring Rubble, and the forge takes 20 of it for every gem that it cuts. Pick a cut gem below to "
               "forge one."},
        {2008, "The forge cuts 3 Rough Emerald and 20 rubble into one Cut Emerald, a collector's piece that no card "
               "needs. Pick the Cut Emerald below to forge it."},
        {2119, "Frog is not for the forge. The forge cuts rough gems into cut ones: pick a cut gem below to forge it."},
        {999, "This item cannot be forged. Pick a cut gem below."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ForgePanel::CannotForgeText(c.itemId), c.said) << c.itemId;
}

TEST_F(ForgeTest, EachGridSlotShowsItsItemItsCountAndWhetherItCanBeForged) {
    struct Case {
        int itemId;
        const char* count;
        bool forgeable;
    };
    const Case cases[] = {{2000, "60", false}, {2006, "8", false}, {2001, "1", true}};
    const std::vector<InventorySlot*> slots = Part("Forge/Body/Grid").GetComponentsInChildren<InventorySlot>();
    for (const Case& c : cases) {
        const auto slot = std::ranges::find_if(slots, [&](const InventorySlot* s) { return s->ItemId() == c.itemId; });
        // Must be an ASSERT: the lines below dereference the iterator, which would be the end of
        // the list if the item had no slot.
        ASSERT_NE(slot, slots.end()) << c.itemId;
        EXPECT_EQ(Ref((*slot)->Owner().Find("Count")->GetComponent<Label>())->Text(), c.count) << c.itemId;
        // Forgeable marks an item that a recipe makes. The rubble and the rough amethyst are
        // ingredients, so they go unmarked although the player holds enough of both.
        EXPECT_EQ((*slot)->Owner().Find("Forgeable")->ActiveSelf(), c.forgeable) << c.itemId;
    }
    EXPECT_EQ(Part("Forge/Body/Grid/Content").Children().size(), 16) << "the rest of four rows stays empty";
}

// The cases run in order on one panel, each starting from the quantity the last one left: 1 - 5
// stops at 1, 1 + 200 stops at 99, and 99 - 1 gives 98. Swapping them would change the expected
// values.
TEST_F(ForgeTest, TheQuantityStaysWithinTheButtonsAndResetsForAnotherItem) {
    const std::tuple<const char*, int, int> cases[] = {
        {"below one", -5, 1},
        {"up to the limit", 200, 99},
        {"down from it", -1, 98},
    };
    for (const auto& [label, delta, expected] : cases) {
        Panel().UI_AdjustForgeItemCount(delta);
        EXPECT_EQ(Panel().Quantity(), expected) << label;
        EXPECT_EQ(Text("Forge/Body/Panel/CanForge/Quantity/Amount"), std::to_string(expected)) << label;
    }
    // The recipe's amounts are multiplied by the quantity: 98 × 20 = 1,960, written with a
    // thousands separator.
    EXPECT_EQ(Text("Forge/Body/Panel/CanForge/Recipe/Blocks/Amount"), "1,960");
    InventorySlot& slot = *Ref(Part("Forge/Body/Panel/CanForge/Recipe/Result").GetComponent<InventorySlot>());
    Panel().OnInventorySlotSelected(slot);
    EXPECT_EQ(Panel().Quantity(), 1);
}

TEST_F(ForgeTest, ARecipeWithoutItsBlocksOrItsItemCannotBeForged) {
    // This is a reference into the shared recipe table, not a copy. The row is put back below, and
    // the checks in between are EXPECTs rather than ASSERTs, so that a failing one does not return
    // before that.
    RecipeRow& recipe = *GlobalConfig::Instance()->RecipeTable().GetMutableRow(3001);
    const RecipeRow kept = recipe;
    // Leaves the 3 rough amethysts and drops the rubble, so the recipe has an item but no blocks.
    // The panel must then switch to its CannotForge side, and a press must neither send a request
    // nor open the failed popup.
    recipe.ingredients = {{2006, 3}};
    Panel().PopulateUI(2001, 1);
    EXPECT_FALSE(Part("Forge/Body/Panel/CanForge").ActiveSelf());
    EXPECT_TRUE(Part("Forge/Body/Panel/CannotForge").ActiveSelf());
    Panel().UI_ForgeItem();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(FailedPopupShows());
    recipe = kept;
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("needs blocks and an item")));
}

// With three recipes the index wraps at both ends: back from 0 gives 2, and on from 2 gives 0. The
// quantity is held between 1 and 99, like that of the newer panel.
TEST_F(ForgeTest, TheOlderForgeWrapsThroughItsRecipesButForgesNothingWithoutOne) {
    ForgeController& older =
        *Ref(Spawn("ForgeController: {m_Recipies: [3001, 3002, 3003]}").GetComponent<ForgeController>());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Deprecated behaviour 'ForgeController'")));
    older.UI_SelectPrevRecipe();
    EXPECT_EQ(older.CurrentRecipeIndex(), 2);
    older.UI_SelectNextRecipe();
    EXPECT_EQ(older.CurrentRecipeIndex(), 0);
    older.SetQuantity(500);
    EXPECT_EQ(older.Quantity(), 99);
    older.SetQuantity(-3);
    EXPECT_EQ(older.Quantity(), 1);

    // An index of 0 does not mean that there is a recipe: CurrentRecipe() is empty here, and the
    // press must send nothing.
    older.UI_TryForge();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(older.CurrentRecipe().has_value());
}

TEST_F(ForgeTest, GemPanelsListEachColoursStonesWithThePlayersCountsAndNoCard) {
    // This update names just cards and has no force_refresh, so the gems of the first holding
    // stay: the amethyst panel below still shows 8 and 1.
    Apply(R"({"inventoryUpdate": {"items": {"1001": 2, "1502": 1, "1003": 1}}})");
    GameObject& flyout = Part("Forge/Body/GemFlyout");
    flyout.SetActive(true);
    Step(2);
    const auto& panels =
        Ref(Part("Forge/Body/GemFlyout/Sheet/List/Content").GetComponent<ForgeGemPanelList>())->Panels();
    ASSERT_EQ(panels.size(), 5);
    // Gives item id and shown count for each slot of a panel, in child order, so the checks also
    // fix that the rough stone stands before the cut one. A stone the player lacks is listed with
    // "0" instead of being left out.
    const auto countsOf = [&](size_t panel) {
        std::vector<std::pair<int, std::string>> counts;
        for (const InventorySlot* slot : panels[panel]->Owner().GetComponentsInChildren<InventorySlot>())
            counts.emplace_back(slot->ItemId(), Ref(slot->Owner().Find("Count")->GetComponent<Label>())->Text());
        return counts;
    };
    EXPECT_EQ(Ref(panels[0]->Owner().Find("Title")->GetComponent<Label>())->Text(), "Amethyst");
    EXPECT_THAT(countsOf(0), ElementsAre(std::pair{2006, "8"}, std::pair{2001, "1"}));
    EXPECT_THAT(countsOf(4), ElementsAre(std::pair{2010, "0"}, std::pair{2005, "0"})) << "sapphire";
    // No item upgrades a card, whatever cards the player holds.
    for (const ForgeGemPanel* panel : panels)
        EXPECT_THAT(panel->ShownCards(), testing::IsEmpty());

    // The counts follow the inventory.
    Apply(R"({"inventoryUpdate": {"items": {"2010": 3}}})");
    Step();
    EXPECT_THAT(countsOf(4), ElementsAre(std::pair{2010, "3"}, std::pair{2005, "0"}));

    Ref(flyout.GetComponent<CardFlyout>())->Dismiss();
    EXPECT_TRUE(StepUntil([&] { return !flyout.ActiveSelf(); }));
    TakeErrors();
}

// Cells come in rows of four, and a full last row gets another empty one behind it. The cases fit
// the larger of 16 and (entries / 4 + 1) × 4 with whole division: 15 entries give 16 cells, 16
// give 20, and 20 give 24.
TEST(InventoryGrid, FillsTheLastRowAndAtLeastFourRowsWithEmptyCells) {
    const std::tuple<int, int> cases[] = {{0, 16}, {3, 16}, {15, 16}, {16, 20}, {17, 20}, {20, 24}};
    for (const auto& [entries, cells] : cases)
        EXPECT_EQ(ItemDisplayComponent::CellCount(entries), cells) << entries;
}

// A handler added on this thread must be invisible to another, so that hubs on separate threads do
// not receive each other's selections. The flag starts as true, so the test fails if the thread
// never writes it, and join() makes the write visible before it is read.
TEST(InventoryGrid, AHubOnAnotherThreadHasASelectionEventOfItsOwn) {
    InventorySlot::OnSlotSelected.Add(+[](InventorySlot&) {});
    bool seenThere = true;
    std::thread([&] { seenThere = InventorySlot::OnSlotSelected.HasSubscribers(); }).join();
    EXPECT_FALSE(seenThere);
    // The event outlives the test, so the handler has to be taken off again.
    InventorySlot::OnSlotSelected.Clear();
}

// Adding an id again raises the count of its entry, 1 + 1 = 2, and keeps its place in the list.
// Contains() asks whether there is an entry, not whether the count is above zero, so 2010 with a
// count of 0 is still found.
TEST(InventoryGrid, AnItemSetKeepsOneEntryAnItemAndHoldsItWhateverItsCount) {
    ItemSet items;
    items.AddItem(2005, 1);
    items.AddItem(2010, 0);
    items.AddItem(2005, 1);
    ASSERT_EQ(items.m_Items.size(), 2u);
    EXPECT_EQ(items.m_Items[0].m_ItemId, 2005);
    EXPECT_EQ(items.m_Items[0].m_ItemCount, 2);
    EXPECT_TRUE(items.Contains(2010));
    EXPECT_FALSE(items.Contains(2011));
}

} // namespace
} // namespace Stonefray
