#pragma once

#include "server/Realm.h"

namespace Stonefray::Server {

/// The "offers" section: what this player can buy now, by offer id.
Json AvailableOffers(const Realm& realm, const Account& account);

} // namespace Stonefray::Server
