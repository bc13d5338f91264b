#pragma once

// The number type of the simulated world: 64 bits, 32 of them after the point. Two devices must get the same bits
// from it, so the rounding of every operation is part of the game's rules. Nothing overflows: results saturate.

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Stonefray {

class ContentLoader;
class ContentNode;

class Fixed64 {
public:
    static const Fixed64 Zero, One, MaxValue, MinValue;

    constexpr Fixed64() = default;
    /// Only the low 32 bits of the integer count.
    template <std::integral T>
    constexpr Fixed64(T whole) : m_Raw(static_cast<std::int64_t>(static_cast<std::uint64_t>(whole) << 32)) {}

    static constexpr Fixed64 FromRaw(std::int64_t raw) {
        Fixed64 number;
        number.m_Raw = raw;
        return number;
    }
    /// Keeps whole hundredths only, which hides how two devices' floats may differ.
    static Fixed64 FromFloat(float value);
    /// Reads a plain decimal such as "-0.125" to the nearest step, without going through a float.
    static std::optional<Fixed64> Parse(std::string_view text);
    void ReadContent(const ContentNode& node, ContentLoader& loader);

    constexpr std::int64_t Raw() const { return m_Raw; }
    /// Rounds down: -0.5 gives -1.
    constexpr int ToInt() const { return static_cast<int>(m_Raw >> 32); }
    constexpr float ToFloat() const { return static_cast<float>(m_Raw) * 0x1p-32f; }
    /// The exact decimal value.
    std::string ToString() const;
    constexpr int GetHashCode() const { return static_cast<int>(m_Raw ^ (m_Raw >> 32)); }

    friend constexpr Fixed64 operator+(Fixed64 x, Fixed64 y) { return Saturated(Wide{x.m_Raw} + y.m_Raw); }
    friend constexpr Fixed64 operator-(Fixed64 x, Fixed64 y) { return Saturated(Wide{x.m_Raw} - y.m_Raw); }
    /// Rounds down.
    friend constexpr Fixed64 operator*(Fixed64 x, Fixed64 y) { return Saturated((Wide{x.m_Raw} * y.m_Raw) >> 32); }
    /// Rounds to nearest, halves away from zero. Throws std::domain_error when y is zero.
    friend constexpr Fixed64 operator/(Fixed64 x, Fixed64 y) {
        if (y.m_Raw == 0)
            ThrowDivisionByZero();
        const Wide magnitude = ((Magnitude(x) << 33) / Magnitude(y) + 1) >> 1;
        return Saturated((x.m_Raw < 0) == (y.m_Raw < 0) ? magnitude : -magnitude);
    }
    constexpr Fixed64 operator-() const { return Saturated(-Wide{m_Raw}); }
    constexpr Fixed64& operator+=(Fixed64 other) { return *this = *this + other; }
    constexpr Fixed64& operator-=(Fixed64 other) { return *this = *this - other; }
    constexpr Fixed64& operator*=(Fixed64 other) { return *this = *this * other; }
    constexpr Fixed64& operator/=(Fixed64 other) { return *this = *this / other; }
    friend constexpr auto operator<=>(const Fixed64&, const Fixed64&) = default;

    static constexpr Fixed64 Abs(Fixed64 x) { return Saturated(Magnitude(x)); }
    static constexpr int Sign(Fixed64 x) { return (x.m_Raw > 0) - (x.m_Raw < 0); }
    static constexpr Fixed64 Floor(Fixed64 x) { return x.ToInt(); }
    static constexpr Fixed64 Ceiling(Fixed64 x) { return x == Floor(x) ? x : Floor(x) + 1; }
    /// Halves go to the even neighbour.
    static Fixed64 Round(Fixed64 x);
    /// Rounds to nearest. Throws std::domain_error when x is negative.
    static Fixed64 Sqrt(Fixed64 x);
    /// For turning models only: its last bits depend on the maths library.
    static Fixed64 FastSin(Fixed64 radians);

private:
    __extension__ using Wide = __int128;

    static constexpr Wide Magnitude(Fixed64 x) { return x.m_Raw < 0 ? -Wide{x.m_Raw} : Wide{x.m_Raw}; }
    static constexpr Fixed64 Saturated(Wide raw) {
        const auto narrow = static_cast<std::int64_t>(raw);
        return FromRaw(narrow == raw ? narrow : raw < 0 ? INT64_MIN : INT64_MAX);
    }
    [[noreturn]] static void ThrowDivisionByZero();

    std::int64_t m_Raw = 0;
};

inline constexpr Fixed64 Fixed64::Zero = 0;
inline constexpr Fixed64 Fixed64::One = 1;
inline constexpr Fixed64 Fixed64::MaxValue = FromRaw(INT64_MAX);
inline constexpr Fixed64 Fixed64::MinValue = FromRaw(INT64_MIN);

} // namespace Stonefray
