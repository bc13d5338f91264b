#pragma once

#include "engine/core/Describe.h"

#include <string>

namespace Stonefray::Purchasing {

/// Why a purchase did not go through. A purchase that succeeds completes with none.
struct PurchaseError {
    enum class ErrorType { None, AlreadyPurchasing, CannotAfford, UnknownItem, Other };

    PurchaseError() = default;
    PurchaseError(std::string description, ErrorType type, bool shouldRetry = false)
        : ErrorDescription(std::move(description)), Type(type), ShouldRetry(shouldRetry) {}

    /// What the player reads for the type; empty for one that needs no words.
    std::string GetErrorTypeString() const { return GetErrorTypeString(Type); }
    static std::string GetErrorTypeString(ErrorType type);

    std::string ErrorDescription;
    ErrorType Type = ErrorType::None;
    bool ShouldRetry = false;
};

} // namespace Stonefray::Purchasing
