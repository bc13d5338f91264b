#pragma once

#include "engine/core/OrderedMap.h"

namespace Stonefray {

/// Levels by card id. Both devices shuffle the deck from this order. A type of its own rather than an alias, so that
/// the profile can declare it ahead.
struct CardLevels : OrderedMap<int, int> {
    using OrderedMap::OrderedMap;
};

} // namespace Stonefray
