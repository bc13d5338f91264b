/*
 * Runs the shop's purchase manager against scripted server replies and checks the catalogue that
 * it builds and the outcomes that it reports. The fixture swaps a four-row table into the shared
 * config, spawns the manager and leaves its offers request unanswered, so a test calls Load()
 * before it looks up or buys an item. A load joins the reply with the table and also writes into
 * the table's rows, which is why the shipped rows are put back afterwards. Purchases report
 * through callbacks that collect optional errors, where an empty one means success.
 */
#include "frontend/shop/PurchaseManager.h"
#include "data/CurrencyText.h"
#include "data/GlobalConfig.h"
#include "data/tables/OffersTable.h"
#include "engine/core/Text.h"
#include "frontend/shop/ShopConfig.h"
#include "support/ScriptedBackend.h"

namespace Stonefray {
namespace {

using namespace Purchasing;
using ErrorType = PurchaseError::ErrorType;
using Outcome = std::optional<PurchaseError>;

// Each row serves one case: a daily deal whose price differs from the server's, a pack with two
// currencies in a set order, a gift that costs 0 and borrows its earlier price from the pack, and
// a row that the server does not offer.
constexpr std::string_view Table = R"([
  {"offer_id": "daily_deal_0", "category": "dailydeal", "currency_cost": {"coins": 100},
   "content_items": {"5001": 3}, "lifetime_hours": 24},
  {"offer_id": "pack", "category": "CoinPack", "currency_cost": {"gems": 1500, "coins": 7}, "meta": {"value_text": "1500"}},
  {"offer_id": "gift", "category": "Gifts", "currency_cost": {"coins": 0}, "prev_cost_iap": "pack"},
  {"offer_id": "unseen", "currency_cost": {"gems": 5}}
])";

// "missing" has no row in the table, and the pack's price of 1 gem disagrees with the table's
// 1500, so the tests can tell which side was used.
constexpr std::string_view Offers = R"({"offers": {
  "daily_deal_0": {"currency_cost": {"gems": 9}, "content_items": {"5002": 1}, "meta": {"title": "Deal"}},
  "pack": {"currency_cost": {"gems": 1}, "meta": {}},
  "gift": {},
  "missing": {"currency_cost": {"gems": 1}}
}})";

class PurchaseManagerTest : public ScriptedBackendTest {
protected:
    // The copy is taken in the initialiser list, before the body loads the test rows over the
    // shared table.
    PurchaseManagerTest() : m_Shipped(GlobalConfig::Instance()->OffersTable()) {
        GlobalConfig::Instance()->OffersTable().Load(Table);
        Spawn("PurchaseManager: {}");
        Step();
        m_Manager = PurchaseManager::Instance();
        // The offers request is still unanswered here, so the listener also counts the first load.
        m_Manager->OnInitialised.Add(this, [this] { ++loads; });
    }
    ~PurchaseManagerTest() override { GlobalConfig::Instance()->OffersTable() = m_Shipped; }

    PurchaseManager& Manager() const { return *m_Manager; }
    const OfferRow& Row(const char* id) const { return *GlobalConfig::Instance()->OffersTable().GetRow(id); }
    // Answers the waiting request once it has proved to be the one for offers. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void Load() {
        ASSERT_EQ(sent.at(0).request.Body()["eventKey"], "GetOffers");
        Succeed(Offers);
    }
    // The callback keeps a reference to the vector, so the vector must outlive the purchase. Its
    // size tells how often the callback ran.
    PurchaseCallback Into(std::vector<Outcome>& outcomes) {
        return {this, [&outcomes](const Outcome& outcome) { outcomes.push_back(outcome); }};
    }

    int loads = 0;
    const OffersTable m_Shipped;

private:
    Ref<PurchaseManager> m_Manager;
};

TEST_F(PurchaseManagerTest, TheCatalogueJoinsTheServersOffersWithTheTable) {
    EXPECT_FALSE(Manager().IsInitialised());
    Load();
    EXPECT_TRUE(Manager().IsInitialised());
    EXPECT_EQ(loads, 1);
    // "missing" and "unseen" are each known to one side only, so neither is listed.
    EXPECT_EQ(Manager().Items().Keys(), (std::vector<std::string>{"daily_deal_0", "pack", "gift"}));
    EXPECT_EQ(Manager().TimedOffers().Keys(), std::vector<std::string>{"daily_deal_0"});

    // A daily deal is the server's; any other offer keeps the table's price.
    EXPECT_EQ(Row("daily_deal_0").currency_cost, (OrderedMap<std::string, int>{{"gems", 9}}));
    // The server's contents replace the row's whole map: the 3 of 5001 are gone, not merged with
    // 5002.
    EXPECT_EQ(Row("daily_deal_0").content_items, (OrderedMap<std::string, int>{{"5002", 1}}));
    EXPECT_EQ(Manager().GetItem("daily_deal_0")->ItemName(), "Deal");
    EXPECT_EQ(Manager().GetItem("daily_deal_0")->Category(), ShopConfig::ItemCategory::DailyDeal);
    EXPECT_EQ(Manager().GetItem("gift")->Category(), ShopConfig::ItemCategory::SpecialOffer);

    // The first currency is the one charged, so it is the one shown.
    const PurchasableItem& pack = *Manager().GetItem("pack");
    EXPECT_EQ(pack.CostString(), StringUtils::FormatCurrencyString("gems", 1500));
    EXPECT_EQ(Manager().GetItem("gift")->CostString(), "Free");
    // The gift's prev_cost_iap names the pack, so the pack's price is shown as the earlier one.
    EXPECT_EQ(Manager().GetItem("gift")->PrevCostString(), pack.CostString());

    Manager().Refresh();
    // Refresh empties the catalogue at once, before the reply comes.
    EXPECT_FALSE(Manager().IsInitialised());
    EXPECT_TRUE(Manager().Items().Keys().empty());
    Load();
    EXPECT_EQ(loads, 2);
    // The first load turned "1500" into "x 1,500" in the shared row, so the second load meets text
    // that is already formatted.
    EXPECT_EQ(*Row("pack").GetMeta("value_text"), "x 1,500") << "a second load leaves it as it was";

    // A failed request leaves the catalogue empty until the next load.
    Manager().Refresh();
    Answer(R"({"error": {"message": "down"}})");
    EXPECT_FALSE(Manager().IsInitialised());
    EXPECT_EQ(loads, 2);
}

TEST_F(PurchaseManagerTest, OnePurchaseAtATimeAndEveryFailureIsReportedAsOne) {
    Load();
    std::vector<Outcome> first, second, third;
    Manager().BuyVirtualCurrencyItem("nothing", Into(first));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->Type, ErrorType::UnknownItem);
    EXPECT_EQ(first[0]->GetErrorTypeString(), "");

    first.clear();
    Manager().GetItem("daily_deal_0")->Purchase(Into(first));
    Manager().BuyVirtualCurrencyItem("pack", Into(second));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->Type, ErrorType::AlreadyPurchasing);
    // Only the deal went out: the unknown id and the second purchase were both turned down without
    // a request.
    EXPECT_EQ(sent.size(), 1u);
    const Json deal = Succeed();
    EXPECT_EQ(deal["eventKey"], "DailyDealPurchase");
    EXPECT_EQ(std::pair(deal["Currency"], deal["Cost"]), std::pair(Json("gems"), Json(9)));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(first[0]) << "success";

    // A refusal for any reason but the price is a failure all the same.
    const std::pair<std::string_view, ErrorType> refusals[] = {
        {R"({"error": {"currency": "INSUFFICIENT_FUNDS"}})", ErrorType::CannotAfford},
        {R"({"error": {"message": "You can't buy that again yet."}})", ErrorType::Other},
        {R"({"error": {"timeout": "timeout"}})", ErrorType::Other}};
    // Each failure must also end its purchase, or the next round would get AlreadyPurchasing
    // instead of its own error.
    for (const auto& [reply, type] : refusals) {
        third.clear();
        Manager().BuyVirtualCurrencyItem("pack", Into(third));
        EXPECT_EQ(sent.at(0).request.Body()["currencyShortCode"], "gems");
        Answer(reply);
        ASSERT_EQ(third.size(), 1u) << reply;
        ASSERT_TRUE(third[0]) << reply;
        EXPECT_EQ(third[0]->Type, type) << reply;
    }
}

// An offer whose category is none of the shop's is filed as a special offer, with a warning at every purchase.
TEST_F(PurchaseManagerTest, EveryShippedOfferIsFiledUnderTheCategoryThatItsRowNames) {
    // Proves that the copy holds the shipped rows, since a loop over an empty table would pass
    // without checking a thing.
    ASSERT_TRUE(m_Shipped.GetRow("season_pass"));
    for (const std::string& id : m_Shipped.AllIds()) {
        const OfferRow& row = *m_Shipped.GetRow(id);
        EXPECT_TRUE(Text::EqualsIgnoreCase(EnumName(VirtualCurrencyItem(&row).Category()), row.category))
            << id << " has the category " << row.category;
    }
}

} // namespace
} // namespace Stonefray
