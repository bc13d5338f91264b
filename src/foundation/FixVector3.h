#pragma once

// Positions and directions in the simulated world. Rounding and saturation make the order of the operations
// matter, so none of these may be rearranged.

#include "engine/core/Math.h"
#include "foundation/Fixed64.h"

namespace Stonefray {

struct FixVector3 {
    static const FixVector3 Zero, Forward;

    Fixed64 x, y, z;

    constexpr FixVector3() = default;
    constexpr FixVector3(Fixed64 x, Fixed64 y, Fixed64 z = 0) : x(x), y(y), z(z) {}

    /// Keeps whole hundredths only.
    static FixVector3 FromVector3(Vector3 vector);
    /// `[x, y, z]`
    void ReadContent(const ContentNode& node, ContentLoader& loader);
    Vector3 ToVector3() const { return {x.ToFloat(), y.ToFloat(), z.ToFloat()}; }
    std::string ToString() const;
    int GetHashCode() const { return x.GetHashCode() ^ (y.GetHashCode() << 2) ^ (z.GetHashCode() >> 2); }

    /// An axis other than 0, 1 or 2 reads as zero and ignores what is written.
    constexpr Fixed64 operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : 0; }
    void Set(int axis, Fixed64 value);

    constexpr Fixed64 Dot(const FixVector3& other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr Fixed64 squareMagnitude() const { return Dot(*this); }
    Fixed64 magnitude() const { return Fixed64::Sqrt(squareMagnitude()); }
    /// Zero for a vector too short to have a length.
    FixVector3 normal() const;

    static Fixed64 Distance(const FixVector3& a, const FixVector3& b) { return (a - b).magnitude(); }
    static FixVector3 Lerp(const FixVector3& a, const FixVector3& b, Fixed64 fraction);
    static FixVector3 MoveTowards(const FixVector3& current, const FixVector3& target, Fixed64 maxDistanceDelta);

    constexpr FixVector3 operator+(const FixVector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr FixVector3 operator-(const FixVector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr FixVector3 operator-() const { return {-x, -y, -z}; }
    constexpr FixVector3 operator*(Fixed64 d) const { return {x * d, y * d, z * d}; }
    constexpr FixVector3 operator/(Fixed64 d) const { return {x / d, y / d, z / d}; }
    friend constexpr FixVector3 operator*(Fixed64 d, const FixVector3& vector) { return vector * d; }
    constexpr FixVector3& operator+=(const FixVector3& other) { return *this = *this + other; }
    constexpr FixVector3& operator-=(const FixVector3& other) { return *this = *this - other; }
    bool operator==(const FixVector3&) const = default;
};

inline constexpr FixVector3 FixVector3::Zero{};
inline constexpr FixVector3 FixVector3::Forward{0, 0, 1};

} // namespace Stonefray
