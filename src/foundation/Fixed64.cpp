/*
 * Converts Fixed64 to and from text and from floats, and does its rounding and square roots. The
 * work is done on the raw integer, which is the value times 2^32. Floating point enters only in
 * FromFloat, in FastSin and in the first guess of Sqrt.
 */
#include "foundation/Fixed64.h"

#include "engine/core/ContentNode.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"

#include <cmath>
#include <stdexcept>

namespace Stonefray {

Fixed64 Fixed64::FromFloat(float value) {
    // Dividing and multiplying again is not redundant: it loses a hundredth from some values (0.29 gives 0.28).
    const double rounded = std::nearbyint(static_cast<double>(value) * 100) / 100;
    return Fixed64(TruncateToInt(rounded * 100)) / 100;
}

std::optional<Fixed64> Fixed64::Parse(std::string_view text) {
    constexpr size_t MaxDecimals = 9;
    std::string digits(Text::Trim(text));
    std::int64_t scale = 1;
    if (const size_t point = digits.find('.'); point != std::string::npos) {
        // A sign past the first character must be refused here: ".-5" would turn into the valid
        // "-5" once the point is gone.
        if (digits.size() - point - 1 > MaxDecimals || digits.find_first_of("+-", 1) != std::string::npos)
            return std::nullopt;
        digits.erase(point, 1);
        for (size_t i = point; i < digits.size(); ++i)
            scale *= 10;
    }
    const std::optional<std::int64_t> scaled = Text::ParseLong(digits);
    if (!scaled || !std::in_range<int>(*scaled / scale))
        return std::nullopt;
    // "-0.125" arrives here as -125 and 1000. The raw steps cancel out, so this one division does
    // all the rounding.
    return FromRaw(*scaled) / FromRaw(scale);
}

void Fixed64::ReadContent(const ContentNode& node, ContentLoader& loader) {
    const std::optional<Fixed64> number = Parse(node.Text());
    if (!number)
        node.Fail("expected a plain decimal number");
    *this = *number;
}

std::string Fixed64::ToString() const {
    const auto magnitude = static_cast<std::uint64_t>(Magnitude(*this));
    std::string text = (m_Raw < 0 ? "-" : "") + std::to_string(magnitude >> 32);
    std::uint64_t fraction = magnitude & UINT32_MAX;
    if (fraction != 0)
        text += '.';
    // Each pass moves the next decimal digit above bit 32: 0.125 gives 1, 2 and 5. Multiplying by
    // ten also clears one low bit, so at most 32 digits follow.
    for (; fraction != 0; fraction &= UINT32_MAX) {
        fraction *= 10;
        text += static_cast<char>('0' + (fraction >> 32));
    }
    return text;
}

Fixed64 Fixed64::Round(Fixed64 x) {
    constexpr std::uint32_t Half = 0x8000'0000;
    const auto fraction = static_cast<std::uint32_t>(x.m_Raw);
    // The low bits measure the distance above the floor for negative numbers too: -2.5 has floor
    // -3, which is odd, so it goes up to -2, while 2.5 stays at 2.
    const bool up = fraction > Half || (fraction == Half && x.ToInt() % 2 != 0);
    return up ? Floor(x) + One : Floor(x);
}

Fixed64 Fixed64::Sqrt(Fixed64 x) {
    if (x.m_Raw < 0)
        throw std::domain_error("Square root of a negative Fixed64");
    // The floating-point root is only a first guess; the integer steps make it exact on every device.
    const Wide square = Wide{x.m_Raw} << 32;
    auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(x.m_Raw)) * 0x1p16);
    while (Wide{root} * root > square)
        --root;
    // A remainder above the root means that the next integer is nearer: for a square of 7, root 2
    // leaves 3 and becomes 3; for 6 it leaves 2 and stays.
    while (square - Wide{root} * root > root)
        ++root;
    return FromRaw(root);
}

Fixed64 Fixed64::FastSin(Fixed64 radians) {
    return FromRaw(std::llround(std::sin(static_cast<double>(radians.m_Raw) * 0x1p-32) * 0x1p32));
}

void Fixed64::ThrowDivisionByZero() {
    throw std::domain_error("Fixed64 division by zero");
}

} // namespace Stonefray
