/*
 * Says why a purchase failed: a description for the log and a type that picks the player's
 * message.
 */
#pragma once

#include <string>

namespace Stonefray::Purchasing {

struct PurchaseError {
    enum class ErrorType { None, AlreadyPurchasing, CannotAfford, UnknownItem, Other };

    std::string ErrorDescription;
    ErrorType Type = ErrorType::None;
    bool ShouldRetry = false;
};

} // namespace Stonefray::Purchasing
