#pragma once

#include "backend/core/Replies.h"
#include "backend/wrappers/PurchaseError.h"

/// The shop's offers, bought with coins and gems.
namespace Stonefray {
class AvailableOffersTable;
struct OfferRow;
} // namespace Stonefray

namespace Stonefray::BackendWrapper::Purchasing {

/// None is success. Purchases show no error themselves.
using PurchaseCallback = Callback<const std::optional<Stonefray::Purchasing::PurchaseError>&>;

/// Answers with none, and shows no error, if the offers cannot be had.
void GetOffers(Callback<const AvailableOffersTable*> onComplete);
/// Both pay with the first of the offer's currencies.
void ProcessDailyDealPurchase(const OfferRow& offer, PurchaseCallback onComplete);
void ProcessCurrencyPurchase(const OfferRow& offer, int qty, PurchaseCallback onComplete);

AvailableOffersTable LoadAvailableOffers(const Json& offersData);
void SendAnalytics(const PlayerRewardUpdate& rewards, const std::string& purchaseType, const std::string& bundleId);

void HandleAvailableOffersUpdated(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Purchasing
