/*
 * Buys shop offers from a test server through the purchase manager and checks both the answer and
 * the coin balance. An empty outcome means success and a filled one carries the error, so the
 * expectations read the opposite way to a success flag. The purchases build on each other: the
 * first spends coins and starts the cooldown that the second runs into.
 */
#include "data/profile/StonefrayUser.h"
#include "frontend/shop/PurchaseManager.h"
#include "support/GameAgainstTheServer.h"

namespace Stonefray {
namespace {

using namespace Purchasing;
using ErrorType = PurchaseError::ErrorType;
using Outcome = std::optional<PurchaseError>;

class PurchasingAgainstTheServer : public GameAgainstTheServer {
protected:
    /// What the server answered, once it has.
    Outcome Buy(const std::string& offerId) {
        // Two layers of optional: the outer is empty until an answer comes, the inner is empty
        // when that answer is success.
        std::optional<Outcome> outcome;
        PurchaseManager::Instance()->BuyVirtualCurrencyItem(offerId, {this, [&](const Outcome& o) { outcome = o; }});
        EXPECT_TRUE(Await([&] { return outcome.has_value(); })) << offerId;
        // Without an answer this returns an error, since an empty outcome would pass for a
        // successful purchase.
        return outcome.value_or(PurchaseError("no answer", ErrorType::Other));
    }
};

TEST_F(PurchasingAgainstTheServer, TheServerChargesOnceForADealAndEveryRefusalIsAFailure) {
    {
        // The player that the game will sign in as, with coins for one deal, whichever deals the day brings.
        TestClient sameDevice(server, DataFolders::NoBackup());
        sameDevice.LogIn();
        server.Admin({"grant", sameDevice.Id(), "coins", "300"});
    }
    ASSERT_NO_FATAL_FAILURE(SignIn());
    Spawn("PurchaseManager: {}");
    ASSERT_TRUE(Await([] { return PurchaseManager::Instance()->IsInitialised(); }));
    PurchaseManager& manager = *PurchaseManager::Instance();
    std::string deal;
    // Takes the first daily deal in the manager's list, so the test does not depend on which deals
    // are on offer.
    for (const auto& [id, item] : manager.Items())
        if (deal.empty() && id.starts_with(PurchaseManager::DailyDealOfferPrefix))
            deal = id;
    ASSERT_FALSE(deal.empty());
    ASSERT_TRUE(manager.GetItem("chest_royal"));
    const int price = manager.GetItem(deal)->Offer->currency_cost.At("coins");

    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const int coins = user.CoinBalance();
    // Guards the premise: with fewer coins than the price, the first purchase would fail for
    // another reason.
    ASSERT_GE(coins, price);
    EXPECT_FALSE(Buy(deal)) << "success";
    EXPECT_EQ(user.CoinBalance(), coins - price);

    // Bought again within its cooldown: refused, and not for want of coins.
    const Outcome again = Buy(deal);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Type, ErrorType::Other) << "the cooldown is checked before the price";
    EXPECT_EQ(user.CoinBalance(), coins - price);

    const Outcome unaffordable = Buy("chest_royal");
    ASSERT_TRUE(unaffordable);
    EXPECT_EQ(unaffordable->Type, ErrorType::CannotAfford);
    // Asking a second time shows that a refused purchase does not block the next one.
    EXPECT_EQ(Buy("chest_royal")->Type, ErrorType::CannotAfford) << "the failure left nothing in flight";
}

} // namespace
} // namespace Stonefray
