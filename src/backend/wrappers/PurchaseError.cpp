/*
 * Turns the type of a purchase error into translated text for the player.
 */
#include "backend/wrappers/PurchaseError.h"

#include "foundation/Translation.h"

namespace Stonefray::Purchasing {

// None and UnknownItem fall to the default and give an empty string, so a caller must be ready to
// have no text to show.
std::string PurchaseError::GetErrorTypeString(ErrorType type) {
    switch (type) {
    case ErrorType::AlreadyPurchasing: return GetTranslationIfAvailable("ERROR_PURCHASE_ALREADY_IN_PURCHASE");
    case ErrorType::CannotAfford: return GetTranslationIfAvailable("ERROR_PURCHASE_CANNOT_AFFORD");
    case ErrorType::Other: return GetTranslationIfAvailable("ERROR_PURCHASE_SOMETHING_WENT_WRONG");
    default: return "";
    }
}

} // namespace Stonefray::Purchasing
