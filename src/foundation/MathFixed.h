#pragma once

#include "foundation/Fixed64.h"

namespace Stonefray::MathFixed {

constexpr Fixed64 Max(Fixed64 a, Fixed64 b) {
    return a > b ? a : b;
}

constexpr Fixed64 Min(Fixed64 a, Fixed64 b) {
    return a < b ? a : b;
}

/// The lower bound is tested first.
constexpr Fixed64 Clamp(Fixed64 value, Fixed64 min, Fixed64 max) {
    return value < min ? min : value > max ? max : value;
}

constexpr Fixed64 Clamp01(Fixed64 value) {
    return Clamp(value, 0, 1);
}

/// An angle in degrees, but not the true arc cosine: 1 gives about 180, 0 about 90 and -1 about -180. The cannon
/// tower's turning is built on exactly this curve. Arguments beyond ±1, which rounding produces, count as ±1.
Fixed64 ACos(Fixed64 x);

} // namespace Stonefray::MathFixed
