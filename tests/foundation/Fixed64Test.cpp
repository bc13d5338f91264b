/*
 * Compares fixed-point arithmetic with slow versions written out by hand, then pins down rounding,
 * saturation, conversions and vector movement. A raw value is the number times 2^32, held in a
 * signed 64-bit integer. The three reference functions work on raw values, and one test runs them
 * against the operators over a table of edge cases and seeded random numbers. The later tests use
 * small figures that can be checked by hand.
 */
#include "foundation/FixVector3.h"
#include "foundation/MathFixed.h"

#include <gtest/gtest.h>

#include <random>

namespace Stonefray {
namespace {

using std::int64_t, std::uint64_t;

// The references use nothing wider than 64 bits, so that they share no step with the real operations.

int64_t ReferenceProduct(int64_t x, int64_t y) {
    // The high half keeps the sign and the low half is never negative, so x equals xHigh * 2^32 +
    // xLow for negative numbers too.
    const int64_t xHigh = x >> 32, yHigh = y >> 32, xLow = x & UINT32_MAX, yLow = y & UINT32_MAX;
    // Two low halves can multiply to nearly 2^64, which fits only an unsigned integer.
    const int64_t terms[] = {static_cast<int64_t>(static_cast<uint64_t>(xLow) * yLow >> 32), xHigh * yLow,
                             xLow * yHigh};
    // Adds the lower 32 bits of the terms apart from the upper ones and carries at the end. For
    // 1.5 * 1.5 the terms are 2^30, 2^31 and 2^31: the fraction reaches 1.25 * 2^32, one is
    // carried to make whole 2, and 0.25 stays, which gives 2.25.
    int64_t fraction = 0, whole = xHigh * yHigh;
    for (const int64_t term : terms) {
        fraction += term & UINT32_MAX;
        whole += term >> 32;
    }
    whole += fraction >> 32;
    // The whole part has to fit 32 signed bits. Otherwise the result is the limit on the side that
    // the signs call for.
    if (!std::in_range<int>(whole))
        return (x < 0) == (y < 0) ? INT64_MAX : INT64_MIN;
    return whole << 32 | (fraction & UINT32_MAX);
}

int64_t ReferenceQuotient(int64_t x, int64_t y) {
    // Negating after the cast is defined even for INT64_MIN, whose magnitude 2^63 has no signed
    // form.
    const auto magnitude = [](int64_t v) { return v < 0 ? -static_cast<uint64_t>(v) : v; };
    const bool negative = (x < 0) != (y < 0);
    const int64_t limit = negative ? INT64_MIN : INT64_MAX;
    uint64_t quotient = magnitude(x) / magnitude(y), remainder = magnitude(x) % magnitude(y);
    // Long division, one bit a pass: 32 bits of fraction and one more to round by.
    for (int bit = 0; bit < 33; ++bit) {
        // The next shift would push this bit out, so the quotient is already too large.
        if (quotient >> 63)
            return limit;
        remainder <<= 1;
        quotient = quotient << 1 | (remainder >= magnitude(y));
        remainder %= magnitude(y);
    }
    // The extra bit rounds halves away from zero. For 1 / 30 the quotient is 286331153 before this
    // and 143165577 after it.
    const auto rounded = static_cast<int64_t>((quotient + 1) >> 1);
    // Adding 1 to UINT64_MAX wraps to 0, so that quotient is caught here and becomes the limit.
    return quotient == UINT64_MAX ? limit : negative ? -rounded : rounded;
}

int64_t ReferenceRoot(int64_t x) {
    uint64_t root = 0, remainder = 0;
    // Takes the root digit by digit, two bits of input for one bit of root. The passes with a
    // negative shift append 32 zero bits, because the raw root is the square root of x * 2^32.
    // Shifting by a negative count is undefined, hence the test inside.
    for (int shift = 62; shift >= -32; shift -= 2) {
        remainder = remainder << 2 | (shift >= 0 ? x >> shift & 3 : 0);
        // Appending a 1 to the root raises its square by 4 * root + 1, so the bit is set when the
        // remainder covers that.
        const uint64_t trial = root << 2 | 1;
        root = root << 1 | (remainder >= trial);
        remainder -= remainder >= trial ? trial : 0;
    }
    // A remainder above root means that the true value lies past root + 0.5, so it rounds up.
    return static_cast<int64_t>(root + (remainder > root));
}

TEST(Fixed64, MatchesLongHandArithmeticBitForBit) {
    std::vector<int64_t> raws = {INT64_MIN, INT64_MIN + 1, INT64_MAX};
    for (const int bit : {0, 1, 31, 32, 33, 47, 48, 52, 62})
        for (const int64_t offset : {-1, 0, 1})
            raws.insert(raws.end(), {(int64_t{1} << bit) + offset, -(int64_t{1} << bit) + offset});
    // The fixed seed gives the same values in each run, and the growing shift spreads them over
    // all magnitudes, from full width down to a bit or so.
    std::mt19937_64 random(1);
    for (int i = 0; i < 320; ++i)
        raws.push_back(static_cast<int64_t>(random()) >> i % 64);

    for (const int64_t x : raws) {
        // Negative roots and division by zero throw, so they are left out here and tested below.
        if (x >= 0) {
            ASSERT_EQ(Fixed64::Sqrt(Fixed64::FromRaw(x)).Raw(), ReferenceRoot(x)) << x;
        }
        for (const int64_t y : raws) {
            ASSERT_EQ((Fixed64::FromRaw(x) * Fixed64::FromRaw(y)).Raw(), ReferenceProduct(x, y)) << x << " * " << y;
            if (y != 0) {
                ASSERT_EQ((Fixed64::FromRaw(x) / Fixed64::FromRaw(y)).Raw(), ReferenceQuotient(x, y))
                    << x << " / " << y;
            }
        }
    }
}

// Adds the step thirty times, which shows how a rounding error builds up. 1 / 30 is rounded up to
// 143165577, and thirty of those make 4294967310, which is 14 raw units above 1.
Fixed64 Thirty(Fixed64 step) {
    Fixed64 sum;
    for (int i = 0; i < 30; ++i)
        sum += step;
    return sum;
}

TEST(Fixed64, SaturatesAndRounds) {
    const Fixed64 half = Fixed64::One / 2, max = Fixed64::MaxValue, min = Fixed64::MinValue;
    // Results past the range stop at the limits, and halves round to the even neighbour: 2.5 to 2,
    // 3.5 to 4. 100 / 3 is rounded down, so times 3 it ends one raw unit short of 100.
    const std::pair<Fixed64, Fixed64> cases[] = {{max + 1, max},
                                                 {min - 1, min},
                                                 {-min, max},
                                                 {Fixed64::Abs(min), max},
                                                 {Fixed64::One / 30, Fixed64::FromRaw(143165577)},
                                                 {Thirty(Fixed64::One / 30), Fixed64::FromRaw(4294967310)},
                                                 {Fixed64(100) / 3 * 3, Fixed64::FromRaw((int64_t{100} << 32) - 1)},
                                                 {Fixed64::Round(2 + half), 2},
                                                 {Fixed64::Round(3 + half), 4},
                                                 {Fixed64::Round(-2 - half), -2},
                                                 {Fixed64::Floor(-half), -1},
                                                 {Fixed64::Ceiling(half), 1},
                                                 {Fixed64::Ceiling(max), max}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual.ToString(), expected.ToString());
    // Conversion to int goes down rather than towards zero, so -0.5 becomes -1.
    EXPECT_EQ((-half).ToInt(), -1);
    EXPECT_EQ((Fixed64(199) / 100).ToInt(), 1);
    EXPECT_THROW(half / 0, std::domain_error);
    EXPECT_THROW(Fixed64::Sqrt(-half), std::domain_error);
}

TEST(Fixed64, FloatsKeepHundredthsAndTextIsExact) {
    // A float is cut to hundredths on the way in and can miss by one: 0.29f gives 28, while the
    // text "0.29" below gives exactly 29 / 100. Values that must be exact have to come from text.
    for (const auto& [value, hundredths] :
         {std::pair{0.333f, 33}, {0.125f, 12}, {57.29578f, 5730}, {-0.0187293f, -2}, {0.29f, 28}, {1e20f, INT32_MAX}})
        EXPECT_EQ(Fixed64::FromFloat(value), Fixed64(hundredths) / 100) << value;
    EXPECT_EQ(Fixed64::Parse("0.29"), Fixed64(29) / 100);
    EXPECT_EQ(Fixed64::Parse("-1.125")->ToString(), "-1.125");
    // A lone dot, a sign after the dot, a second dot, an exponent and a number beyond the range
    // give no value.
    for (const char* text : {"", ".", ".-5", "1.2.3", "1e3", "3000000000"})
        EXPECT_EQ(Fixed64::Parse(text), std::nullopt) << text;
}

TEST(FixVector3, AimingSurvivesDegenerateDirections) {
    EXPECT_EQ(FixVector3::Zero.normal(), FixVector3::Zero);
    // Rounding can push a cosine slightly above 1, and such an input has to give the same angle as
    // 1.
    EXPECT_EQ(MathFixed::ACos(1 + Fixed64::FromRaw(3)), MathFixed::ACos(1));
    for (const auto& [x, degrees] : {std::pair{1.0f, 179.92}, {0.0f, 89.96}, {-1.0f, -179.92}, {-0.5f, 0.0}})
        EXPECT_NEAR(MathFixed::ACos(Fixed64::FromFloat(x)).ToFloat(), degrees, x == -0.5f ? 0.1 : 0.01);
}

TEST(FixVector3, MovesTowardsATargetWithoutPassingIt) {
    const FixVector3 target(0, 0, 4);
    EXPECT_EQ(FixVector3::MoveTowards({}, target, 1), FixVector3::Forward);
    EXPECT_EQ(FixVector3::MoveTowards({}, target, 4), target);
    // At the target there is no direction to move in, so even a negative step stays put.
    EXPECT_EQ(FixVector3::MoveTowards(target, target, -1), target);
    // The factor is held at 1, so 2 does not run past the target.
    EXPECT_EQ(FixVector3::Lerp({}, target, 2), target);
}

} // namespace
} // namespace Stonefray
