#pragma once

#include "backend/core/Replies.h"

namespace Stonefray::BackendWrapper::Inventory {

// Counts and balances arrive whole; what was gained or spent is the difference from the profile's.
void HandleInventoryUpdate(const Json& section, PlayerUpdate& update);
void HandleBankUpdate(const Json& section, PlayerUpdate& update);
void HandleCardSkinUpdate(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Inventory
