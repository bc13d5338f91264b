/*
 * Tells how long an offer stays closed after a purchase, from the user's stored state of the offer
 * and the server's time; both cooldown checks end in the same calculation.
 */
#include "data/OfferUtils.h"

#include "data/GlobalConfig.h"
#include "data/ServerClock.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/AvailableOffersTable.h"
#include "data/tables/OffersTable.h"

namespace Stonefray::OfferUtils {

std::int64_t PurchaseCooldownRemaining(const OfferRow& offer, const StonefrayUser& forUser) {
    const AvailableOfferRow* state = forUser.GetOfferState(offer.Id());
    // An offer without a stored state has no last purchase to count from, so nothing remains.
    return state ? offer.CooldownRemaining(state->lastPurchased, ServerClock::ServerUTCSecondsUnixTime()) : 0;
}

bool IsOnCooldown(const OfferRow& offer, const StonefrayUser& user) {
    return PurchaseCooldownRemaining(offer, user) > 0;
}

bool IsOnCooldown(const AvailableOfferRow& availableOffer, const StonefrayUser& user) {
    const OfferRow* offer = GlobalConfig::Instance()->OffersTable().GetRow(availableOffer.Id());
    return offer && IsOnCooldown(*offer, user);
}

} // namespace Stonefray::OfferUtils
