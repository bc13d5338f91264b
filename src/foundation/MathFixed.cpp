/*
 * Approximates an angle with a cubic polynomial times a square root, in fixed-point arithmetic
 * throughout.
 */
#include "foundation/MathFixed.h"

namespace Stonefray {

Fixed64 MathFixed::ACos(Fixed64 x) {
    // Builds the constants from integers, so no floating-point value enters the result.
    constexpr auto Hundredths = [](int count) { return Fixed64(count) / 100; };
    constexpr Fixed64 Cubic = Hundredths(-2), Square = Hundredths(7), Linear = Hundredths(21);
    constexpr Fixed64 HalfPi = Hundredths(157), Pi = Hundredths(314), DegreesPerRadian = Hundredths(5730);

    const Fixed64 sign = x < 0 ? -1 : 1;
    const Fixed64 a = Min(Fixed64::Abs(x), 1);
    const Fixed64 r = (((Cubic * a + Square) * a - Linear) * a + HalfPi) * Fixed64::Sqrt(1 - a);
    // For x = 0, r is 1.57 and 3.14 + 1.57 - 3.14 gives about 90 degrees; for x = -1, r is 0 and
    // -3.14 gives about -180.
    return (sign * Pi + (r - 2 * sign * r)) * DegreesPerRadian;
}

} // namespace Stonefray
