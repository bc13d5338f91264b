#pragma once

#include "server/rules/Request.h"

namespace Stonefray::Server {

/// Refuses a deck that the player could not take into battle. Zeros stand for empty places.
void RequirePlayableDeck(const Request& request, std::vector<int> cardIds);

} // namespace Stonefray::Server
