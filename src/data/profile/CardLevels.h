#pragma once

#include "engine/core/OrderedMap.h"

namespace Stonefray {

/// Levels by card id. Both devices shuffle the deck from this order.
using CardLevels = OrderedMap<int, int>;

} // namespace Stonefray
