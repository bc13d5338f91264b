/*
 * Lists the offers and buys them, either as a daily deal or as a stock virtual goods request. Both
 * kinds of purchase end in the same helper, which applies the reply to the profile, submits
 * analytics for the currency changes and then tells the caller the outcome. Offers also arrive as
 * a section of a reply, and are loaded by the same function as those that were asked for.
 */
#include "backend/wrappers/Purchasing.h"

#include "backend/core/GameRequest.h"
#include "backend/core/PlayerUpdate.h"
#include "backend/wrappers/PlayerDetails.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/AvailableOffersTable.h"
#include "data/tables/OffersTable.h"
#include "services/analytics/events/CurrencyEvents.h"

namespace Stonefray::BackendWrapper::Purchasing {

using namespace BackendData;

namespace {

using Stonefray::Purchasing::PurchaseError;
using Amount = std::pair<std::string, int>;

// None means the purchase went through. The search compares the values of the errors and ignores
// their keys, so insufficient funds is recognised whichever key it stands under. Anything else
// becomes Other, with the backend's message or the generic one.
std::optional<PurchaseError> OutcomeOf(const BackendResponse& response) {
    if (!response.HasErrors())
        return std::nullopt;
    const Json& errors = response.Errors();
    if (std::find(errors.begin(), errors.end(), "INSUFFICIENT_FUNDS") != errors.end())
        return PurchaseError{"Cannot afford this item", PurchaseError::ErrorType::CannotAfford};
    return PurchaseError{ValueAt<std::string>(errors, "message", PlayerDetails::GenericErrorMessage),
                         PurchaseError::ErrorType::Other};
}

void SendPurchase(const GameRequest& request, const std::string& offerId, const PurchaseCallback& onComplete) {
    request.Send([=](const BackendResponse& response) {
        // Even a refusal may correct the balances.
        SendAnalytics(Backend::Instance().HandlePlayerUpdates(response.ScriptData(), false), "virtual_currency",
                      offerId);
        // Called last, so the caller finds the profile's balances already updated.
        onComplete(OutcomeOf(response));
    });
}

// Only the first currency of the cost is used. An offer without a cost gives an empty code and 0.
Amount PriceOf(const OfferRow& offer) {
    return offer.currency_cost.empty() ? Amount() : *offer.currency_cost.begin();
}

/// The one thing that a deal gives; nothing for a deal of several.
Amount ContentOf(const OfferRow& offer) {
    if (offer.content_items.size() == 1)
        return *offer.content_items.begin();
    return offer.content_currency.size() == 1 ? *offer.content_currency.begin() : Amount();
}

} // namespace

// A null table means that the request failed. Otherwise the pointer is to a local and is valid
// only during the callback, so copy the table to keep it.
void GetOffers(Callback<const AvailableOffersTable*> onComplete) {
    GameRequest("GetOffers").Log("GetOffers").Send([=](const BackendResponse& response) {
        if (!ApplyQuietly(response))
            return onComplete(nullptr);
        const AvailableOffersTable offers = LoadAvailableOffers(ObjectAt(response.ScriptData(), "offers"));
        onComplete(&offers);
    });
}

// States the content and price as the client knows them. For a deal of several things the item id
// goes out empty and the quantity as 0, which leaves the offer id to identify it.
void ProcessDailyDealPurchase(const OfferRow& offer, PurchaseCallback onComplete) {
    const auto [currency, cost] = PriceOf(offer);
    const auto [itemId, quantity] = ContentOf(offer);
    GameRequest request("DailyDealPurchase", {{"OfferId", offer.offer_id},
                                              {"ItemId", itemId},
                                              {"Quantity", quantity},
                                              {"Currency", currency},
                                              {"Cost", cost}});
    SendPurchase(request.Log("ProcessDailyDealPurchase"), offer.offer_id, onComplete);
}

// Sends the currency to pay with but not the price, unlike a daily deal.
void ProcessCurrencyPurchase(const OfferRow& offer, int qty, PurchaseCallback onComplete) {
    GameRequest request = GameRequest::Stock(
        "BuyVirtualGoodsRequest",
        {{"shortCode", offer.offer_id}, {"currencyShortCode", PriceOf(offer).first}, {"quantity", qty}});
    SendPurchase(request.Log("ProcessCurrencyPurchase"), offer.offer_id, onComplete);
}

// The table loads from text, so the JSON is written out again first. Null data gives an empty
// table.
AvailableOffersTable LoadAvailableOffers(const Json& offersData) {
    AvailableOffersTable table;
    if (!offersData.is_null())
        table.LoadDictionary(offersData.dump());
    return table;
}

// The sign decides the event: a change of 500 is submitted as earned, one of -250 as 250 spent,
// since the event takes a positive amount. A change of 0 submits nothing.
void SendAnalytics(const PlayerRewardUpdate& rewards, const std::string& purchaseType, const std::string& bundleId) {
    for (const PlayerRewardUpdate::Currency& change : rewards.m_Currencies) {
        if (change.Quantity > 0)
            Analytics::Events::earn_iap(change.Code, change.Quantity, purchaseType, bundleId).Submit();
        else if (change.Quantity < 0)
            Analytics::Events::spend_iap(change.Code, -change.Quantity, purchaseType, bundleId).Submit();
    }
}

// The new table is handed to the profile first and the event queued after, so listeners find the
// new offers.
void HandleAvailableOffersUpdated(const Json& section, PlayerUpdate& update) {
    update.User.OnUserAvailableOffersUpdated(LoadAvailableOffers(section));
    update.Callbacks.push_back(&StonefrayUser::InvokeAvailableOffersChanged);
}

} // namespace Stonefray::BackendWrapper::Purchasing
