#pragma once

#include <cstdint>

namespace Stonefray {

class StonefrayUser;
struct AvailableOfferRow;
struct OfferRow;

namespace OfferUtils {

/// In seconds; negative once it has passed.
std::int64_t PurchaseCooldownRemaining(const OfferRow& offer, const StonefrayUser& forUser);
bool IsOnCooldown(const OfferRow& offer, const StonefrayUser& user);
/// False for an offer that the catalogue lacks.
bool IsOnCooldown(const AvailableOfferRow& availableOffer, const StonefrayUser& user);

} // namespace OfferUtils

} // namespace Stonefray
