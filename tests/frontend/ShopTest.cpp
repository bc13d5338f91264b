/*
 * Drives the shop, the season pass purchase and the special offer popup against a scripted server,
 * and checks how an offer bundle is written out as lines. The purchase tests fill the wallet with
 * Apply, answer the waiting catalogue request with LoadOffers, and then open the shop or tap
 * something. Requests wait in sent until they are answered, so an empty queue shows that nothing
 * was asked of the server. A further LoadOffers needs a Refresh before it, because it only answers
 * requests that already wait. The bundle tests need no server and use the plain engine fixture.
 */
#include "data/GlobalConfig.h"
#include "data/ServerClock.h"
#include "data/constants/Items.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/OffersTable.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"
#include "foundation/Translation.h"
#include "frontend/seasons/SeasonPassUpsell.h"
#include "frontend/shop/OfferBundleDetails.h"
#include "frontend/shop/ShopItem.h"
#include "frontend/shop/ShopScreen.h"
#include "frontend/shop/SpecialOffers.h"
#include "support/ScriptedBackend.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {
namespace {

using Purchasing::PurchaseManager;

/// The shop of the shipped offers table, with the offers that the test's server opens.
class ShopTest : public ScriptedBackendTest {
protected:
    // Builds a small scene with the frame, the store screen, the confirm popup and the purchase
    // manager. The scene is registered before it is loaded, and the loading screen is dismissed
    // and given time to go before a test acts. The first catalogue request is left waiting for
    // LoadOffers.
    ShopTest() {
        AddContent("scenes/scn_Shop.yaml", R"(
/Managers: {inherits: UI/Managers}
/Frame:
  inherits: UI/MainFrame
  /Screens/MainScreen: {inherits: UI/Screen, MenuScreen: {EnableByDefault: true}}
  /Screens/StoreScreen: {inherits: Frontend/StoreScreen}
  /Screens/ConfirmPurchasePopup: {inherits: UI/ConfirmPopup}
/PurchaseManager: {PurchaseManager: {}}
/PurchasingUI: {PurchasingUI: {}})");
        Scenes::LoadNow("scn_Shop");
        Step();
        LoadingScreen::Instance()->Dismiss();
        Advance(0.6f);
    }

    /// Answers every catalogue request that waits with these offers.
    void LoadOffers(const std::string& offers) {
        // Stops at the first request of another kind, so a purchase at the front is not answered
        // by mistake. With no catalogue request waiting, this does nothing.
        while (!sent.empty() && sent.front().request.Body()["eventKey"] == "GetOffers")
            Succeed(R"({"offers": )" + offers + "}");
        Step();
    }
    void OpenShop() {
        ScreenRegistry::Instance()->ShowScreen("StoreScreen");
        Advance(0.6f);
    }
    // Entries are found by their object's name, which is the offer's id. Inactive ones are
    // included; an offer without an entry gives null.
    static ShopItem* Entry(std::string_view offerId) {
        for (ShopItem* entry : Screen().GetComponentsInChildren<ShopItem>(Search::IncludeInactive))
            if (entry->Owner().Name() == offerId)
                return entry;
        return nullptr;
    }
    // Lists active entries only, in the order of the hierarchy, so tests can compare the shop's
    // order as well as its content.
    static std::vector<std::string> EntryNames() {
        std::vector<std::string> names;
        for (const ShopItem* entry : Screen().GetComponentsInChildren<ShopItem>())
            names.push_back(entry->Owner().Name());
        return names;
    }
    static MenuScreen& Screen() { return *Ref(ScreenRegistry::Instance()->GetScreen("StoreScreen")); }
    static MainFrameController& Frame() { return *Ref(MainFrameController::Instance()); }
    // An empty string means that no error popup is open. A popup left open would still give its
    // old message.
    static std::string ErrorShown() {
        const MenuScreen* popup = ScreenRegistry::Instance()->GetScreen("ErrorMessagePopup");
        if (!popup || !popup->Owner().IsActive())
            return "";
        return Ref(popup->Owner().Find("Body/Note/Message")->GetComponent<Label>())->Text();
    }
    // A Unix time in seconds as text, ready to be placed in JSON. It is taken from the server's
    // clock; a negative argument gives a time already past.
    static std::string Expiring(std::int64_t seconds) {
        return std::to_string(ServerClock::ServerUTCSecondsUnixTime() + seconds);
    }
};

// Three entries fail for three reasons: too little money, no price, and a cooldown. The deal on
// cooldown costs 1 coin of the 50 held, so the cooldown alone holds it back.
TEST_F(ShopTest, AnEntryThatCannotBeBoughtSaysWhyAndSendsNothing) {
    Apply(R"({"bankUpdate": {"coins": 50, "gems": 5}})");
    LoadOffers(R"({
      "coins_small": {},
      "daily_deal_0": {"expires": )" +
               Expiring(3600) + R"(, "currency_cost": {}, "content_items": {"5002": 1}},
      "daily_deal_1": {"expires": )" +
               Expiring(3600) + R"(, "lastPurchased": )" + Expiring(0) + R"(,
                       "currency_cost": {"coins": 1}, "content_items": {"5011": 1}}})");
    OpenShop();
    ASSERT_EQ(EntryNames(), (std::vector<std::string>{"daily_deal_0", "daily_deal_1", "coins_small"}));
    EXPECT_EQ(Ref(Entry("daily_deal_1")->Owner().Find("Buy/Face/Label")->GetComponent<Label>())->Text(),
              GetTranslation("TEXT_PURCHASED"));
    // Only the entry that waits for its cooldown looks spent.
    for (const auto& [offerId, spent] :
         {std::pair{"daily_deal_1", true}, {"daily_deal_0", false}, {"coins_small", false}})
        EXPECT_EQ(Ref(Entry(offerId)->Owner().Find("Buy")->GetComponent<BasicButton>())->InputEnabled(), !spent)
            << offerId;

    const std::tuple<const char*, std::string> cases[] = {
        {"coins_small", GetTranslation("ERROR_PURCHASE_CANNOT_AFFORD")},
        // A deal without a price: the request would have no currency to name.
        {"daily_deal_0", GetTranslation("ERROR_PURCHASE_SOMETHING_WENT_WRONG")},
        // Bought within its cooldown: the tap does nothing at all.
        {"daily_deal_1", ""}};
    for (const auto& [offerId, error] : cases) {
        // None of the taps may reach the confirm popup or leave the front end held, whether or not
        // an error is shown.
        Entry(offerId)->OnButtonClicked();
        Advance(0.6f);
        EXPECT_EQ(ErrorShown(), error) << offerId;
        EXPECT_TRUE(sent.empty()) << offerId;
        EXPECT_FALSE(Frame().IsScreenShowing("ConfirmPurchasePopup")) << offerId;
        EXPECT_TRUE(Frame().IsInputEnabled()) << offerId;
        // Closed before the next case, or the deal that should stay silent would be read with the
        // message of the one before.
        if (!error.empty())
            ScreenRegistry::Instance()->GetScreen("ErrorMessagePopup")->UI_Close();
        Advance(0.6f);
    }
    // An entry whose offer the catalogue lacks has nothing to buy.
    Ref(Spawn("ShopItemVirtual: {}").GetComponent<ShopItemVirtual>())->OnButtonClicked();
    Advance(0.6f);
    EXPECT_EQ(ErrorShown(), "");
    EXPECT_TRUE(sent.empty());
    // Only the deal without a price is logged as an error. Being short of money and waiting for a
    // cooldown are ordinary outcomes.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("daily_deal_0 has no price")));
}

// The season needs an end in the future. The clock gives seconds and the setter takes
// milliseconds, hence the factor of 1000 on ten days.
TEST_F(ShopTest, TheSeasonPassLeadsTheShopUntilItIsHeld) {
    GlobalConfig::Instance()->SetSeasonEndTime((ServerClock::ServerUTCSecondsUnixTime() + 10 * 24 * 3600) * 1000);
    Apply(R"({"bankUpdate": {"coins": 50, "gems": 500}})");
    const std::string offers = R"({"season_pass": {}, "coins_small": {}})";
    LoadOffers(offers);
    OpenShop();
    const auto passEntry = [] { return Screen().GetComponentInChildren<SpecifyShopItemVirtual>(); };
    ASSERT_NE(passEntry(), nullptr);
    EXPECT_EQ(passEntry()->Owner().SiblingIndex(), 0);
    const ShopItemVirtual* entry = Ref(passEntry()->Owner().GetComponentInChildren<ShopItemVirtual>());
    ASSERT_NE(entry->Item(), nullptr);
    EXPECT_EQ(entry->Item()->ItemId(), "season_pass");
    EXPECT_EQ(Ref(passEntry()->Owner().Find("Entry/Name")->GetComponent<Label>())->Text(),
              GetTranslation("TITLE_SEASON_PASS"));
    // It is kept out of the categories, so that it is offered once.
    EXPECT_EQ(EntryNames(), (std::vector<std::string>{"Entry", "coins_small"}));

    // The pass is an inventory item whose id is made from the season's number, so this grants the
    // pass of the running season.
    const int season = StonefrayUser::GetLocalUser().Season.CurrentSeason;
    Apply(R"({"inventoryUpdate": {"items": {")" + Constants::SeasonPassItemId(season) + R"(": 1}}})");
    // Asks for the catalogue again, so that LoadOffers has a request to answer and the shop is
    // rebuilt with the pass now held.
    PurchaseManager::Instance()->Refresh();
    LoadOffers(offers);
    EXPECT_EQ(passEntry(), nullptr);
    GlobalConfig::Instance()->SetSeasonEndTime(0);
}

TEST_F(ShopTest, TheSeasonPassAsksBeforeItSpendsGemsHoldsTheFrontEndAndSaysWhyItWasNotBought) {
    Apply(R"({"bankUpdate": {"coins": 50, "gems": 500}})");
    LoadOffers(R"({"season_pass": {}, "coins_small": {}})");
    auto& pass = *Ref(Spawn("SeasonPassPurchase: {}").GetComponent<SeasonPassPurchase>());
    auto& confirm = *Ref(ScreenRegistry::Instance()->GetScreen<ConfirmPopup>("ConfirmPurchasePopup"));
    // Goes through one whole purchase attempt up to the player's answer. The queue is checked
    // while the question is open, so a request sent too early fails in each use of the helper.
    const auto buy = [&](bool yes) {
        pass.UI_Buy();
        Advance(0.6f);
        EXPECT_TRUE(Frame().IsScreenShowing("ConfirmPurchasePopup"));
        EXPECT_TRUE(sent.empty()) << "nothing is spent before the player says yes";
        yes ? confirm.UI_Yes() : confirm.UI_Cancel();
        Step();
    };
    buy(false);
    Advance(0.6f);
    EXPECT_TRUE(sent.empty());

    // After a yes exactly one request is out and input is held. The refusal must both release the
    // input and show a message.
    buy(true);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(Frame().IsInputEnabled()) << "held still while the shop buys";
    Answer(R"({"error": {"code": 8007, "message": "You can't buy that again yet."}})");
    TakeErrors();
    Advance(0.6f);
    EXPECT_TRUE(Frame().IsInputEnabled());
    EXPECT_NE(ErrorShown(), "") << "a refusal is said";
    ScreenRegistry::Instance()->GetScreen("ErrorMessagePopup")->UI_Close();
    Advance(0.6f);

    // Another purchase is on its way.
    PurchaseManager::Instance()->BuyVirtualCurrencyItem(
        "coins_small", Purchasing::PurchaseCallback::Unowned([](const std::optional<Purchasing::PurchaseError>&) {}));
    // Drops the request without answering it, so the manager still counts that purchase as under
    // way. The emptied queue then shows that the second attempt sends nothing.
    sent.clear();
    buy(true);
    Advance(0.6f);
    EXPECT_EQ(ErrorShown(), GetTranslation("ERROR_PURCHASE_ALREADY_IN_PURCHASE"));
    EXPECT_TRUE(Frame().IsInputEnabled());
    EXPECT_TRUE(sent.empty());
}

// Input is held from the tap, but the request leaves only with the next step. That makes two
// cases: an entry hidden before the request goes, where nothing is sent and input is released
// without an answer, and an entry destroyed while the request is out, where input stays held until
// the answer arrives.
TEST_F(ShopTest, TheFrontEndIsLetGoWhenTheAnswerComesEvenIfTheEntryHasGone) {
    Apply(R"({"bankUpdate": {"coins": 50, "gems": 500}})");
    LoadOffers(R"({"builders_bundle": {"expires": )" + Expiring(3600) + "}}");
    OpenShop();
    for (const bool sentFirst : {false, true}) {
        ShopItem* bundle = Entry("builders_bundle");
        ASSERT_NE(bundle, nullptr);
        // Bundles are bought without asking.
        bundle->OnButtonClicked();
        EXPECT_FALSE(Frame().IsInputEnabled());
        // Hidden before the request went, or destroyed while it was out.
        if (sentFirst)
            Step();
        else
            bundle->Owner().SetActive(false);
        Destroy(&bundle->Owner());
        Step();
        if (sentFirst) {
            EXPECT_FALSE(Frame().IsInputEnabled());
            Answer(R"({"error": {"code": 8007, "message": "You can't buy that again yet."}})");
            TakeErrors();
        }
        Step();
        EXPECT_TRUE(Frame().IsInputEnabled()) << sentFirst;
        EXPECT_TRUE(sent.empty()) << sentFirst;
        // The bundle's entry was destroyed in this round, so a fresh catalogue is loaded to build
        // a new one for the next.
        PurchaseManager::Instance()->Refresh();
        LoadOffers(R"({"builders_bundle": {"expires": )" + Expiring(3600) + "}}");
    }
}

// The first catalogue arrives while the shop is closed and must show once it opens; the second
// arrives while it is open and must replace the entries. The result also shows that the shop has
// its own order: coins_medium comes before coins_small although the answer names it later.
TEST_F(ShopTest, EachLoadRebuildsTheShopEvenWhenTheFirstCameBeforeIt) {
    LoadOffers(R"({"coins_small": {}})");
    OpenShop();
    EXPECT_EQ(EntryNames(), std::vector<std::string>{"coins_small"});

    // An offer hides from the shop only for exactly "False"; an expired timed offer is left out.
    PurchaseManager::Instance()->Refresh();
    LoadOffers(R"({
      "coins_small": {}, "coins_medium": {}, "chest_royal": {},
      "builders_bundle": {"expires": )" +
               Expiring(-1) + R"(},
      "daily_deal_0": {"expires": )" +
               Expiring(3600) + R"(, "currency_cost": {"coins": 5}, "meta": {"show_in_shop": "False"}},
      "daily_deal_1": {"expires": )" +
               Expiring(3600) + R"(, "currency_cost": {"coins": 5}, "meta": {"show_in_shop": "false"}}})");
    EXPECT_EQ(EntryNames(), (std::vector<std::string>{"daily_deal_1", "chest_royal", "coins_medium", "coins_small"}));
}

// The stored text is not a number on purpose, to check that it doesn't block the popup. Loading a
// daily deal first shows that such an offer alone is no reason to show.
TEST_F(ShopTest, ASpecialOfferShowsAtMostOnceADayAndNeverADailyDeal) {
    Preferences::SetString(ShowSpecialOfferPopup::KeyName, "yesterday");
    auto& popup = *Ref(Spawn("ShowSpecialOfferPopup: {}").GetComponent<ShowSpecialOfferPopup>());
    LoadOffers(R"({"daily_deal_0": {"expires": )" + Expiring(3 * 86400) + R"(, "currency_cost": {"coins": 5}}})");
    EXPECT_FALSE(popup.ShouldShow()) << "a daily deal is no special offer";

    PurchaseManager::Instance()->Refresh();
    LoadOffers(R"({"builders_bundle": {"expires": )" + Expiring(3 * 86400) + "}}");
    EXPECT_TRUE(popup.ShouldShow()) << "a stored time that is no number counts as never";
    popup.SaveLastShownTime();
    // The offsets move the server's clock on from the moment saved. A minute short of a day is too
    // soon, and exactly 24 hours is enough. The bundle runs for three days, so it is still open in
    // all three cases.
    const std::tuple<std::int64_t, bool> cases[] = {{0, false}, {24 * 3600 - 60, false}, {24 * 3600, true}};
    for (const auto& [later, shows] : cases) {
        ServerClock::SetOffsetSeconds(later);
        EXPECT_EQ(popup.ShouldShow(), shows) << later;
    }
    // More than a day has passed since the last showing as well, so only the bundle's end can keep
    // the popup away here.
    ServerClock::SetOffsetSeconds(3 * 86400);
    EXPECT_FALSE(popup.ShouldShow()) << "the bundle has run out";
    // The offset is set through a static call, so it is put back to zero at the end.
    ServerClock::SetOffsetSeconds(0);
}

// Chest names and odds come from the shipped tables, so these are loaded before a bundle is
// described.
class BundleDetailsTest : public EngineTest {
protected:
    BundleDetailsTest() { GlobalConfig::WithShippedTables(); }
    // Fills the shared details source from the offer and copies its lines out. The offer only has
    // to live through this call, so a temporary will do.
    static std::vector<std::string> LinesOf(const OfferRow& offer) {
        InspectingOfferBundleDataSource& details = InspectingOfferBundleDataSource::Instance();
        details.Populate(&offer);
        std::vector<std::string> lines;
        for (const auto& entry : details.Strings.GetTypedValue())
            lines.push_back(entry->value.GetTypedValue());
        return lines;
    }
};

// Ten lines in all: the heading, one currency, a blank, the chest's name with its count, the line
// that leads in its contents, four lines of contents that end with the legendary odds, and a
// closing blank. Item 5001 gets no text of its own.
TEST_F(BundleDetailsTest, ABundleListsItsCurrenciesThenEachChestWithItsOdds) {
    const OfferRow bundle{.content_currency = {{"coins", 500}}, .content_items = {{"5001", 3}, {"4006", 2}}};
    const std::vector<std::string> lines = LinesOf(bundle);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "<color=#000000>Contains:</color>");
    EXPECT_THAT(lines[1], testing::EndsWith("<color=#FFE208><size=60>x 500</size>"));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "<color=#00B714>" + GetTranslation("CHEST_4006_NAME") + "</color> x 2");
    EXPECT_EQ(lines[4], "Each chest contains:");
    EXPECT_THAT(lines[8], testing::AllOf(testing::HasSubstr(" Legendary Cards (+"),
                                         testing::EndsWith("% Chance of 1 additional)")));
    EXPECT_EQ(lines[9], "");

    // A chest that the game does not know adds only its spacing.
    EXPECT_EQ(LinesOf(OfferRow{.content_items = {{"4999", 1}}}),
              (std::vector<std::string>{"<color=#000000>Contains:</color>", ""}));
}

} // namespace
} // namespace Stonefray
