/*
 * Stateless functions on numbers, colours, vectors and rotations. The conversions to int all end
 * in TruncateToInt, which settles NaN and values out of range. ToEuler undoes the order of turns
 * that FromEuler builds, and LookRotation relies on Normalised giving zero for a vector too short
 * to have a direction.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Stonefray {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    // With one digit a channel, #f80 gives 15/15, 8/15 and 0; alpha stays 1 unless there are eight
    // digits.
    const size_t digits = text.size() == 4 ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const char* first = text.data() + 1 + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Clamps first, since casting a double beyond the range of int is undefined: 1e12 gives
// 2147483647.
int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

// The floor wraps negative values upwards: with a length of 5, -1 gives 4 and 7 gives 2.
float Repeat(float value, float length) {
    return length > 0 ? value - std::floor(value / length) * length : 0;
}

// One step of a critically damped spring, whose velocity the caller keeps between calls. From rest
// at 0 towards 10, with smoothTime 1 and deltaTime 0.5, omega is 2, decay 0.368 and remaining
// -7.36, so it returns 2.64.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float change = (velocity + omega * offset) * deltaTime;
    const float remaining = (offset + change) * decay;
    const bool overshoots = remaining * offset < 0;
    velocity = overshoots ? 0 : (velocity - omega * change) * decay;
    return overshoots ? target : target + remaining;
}

Vector3 Normalised(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector3{};
}

// The rightmost factor acts first: the turn about z, then x, then y.
Quaternion FromEuler(Vector3 degrees) {
    const Vector3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vector3{0, 1, 0}) * glm::angleAxis(angle.x, Vector3{1, 0, 0}) *
           glm::angleAxis(angle.z, Vector3{0, 0, 1});
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can carry the entry just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about the same axis: give it all to y.
    if (std::abs(sinX) > 0.99999f)
        return glm::degrees(Vector3{std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0});
    return glm::degrees(Vector3{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])});
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalised(forward);
    if (z == Vector3{})
        return {};
    // The given up may be rough: the matrix takes its y from z and x, which puts it at right
    // angles to both.
    Vector3 x = Normalised(glm::cross(up, z));
    if (x == Vector3{})
        x = {1, 0, 0};
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

} // namespace Stonefray
