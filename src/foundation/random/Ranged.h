#pragma once

// Ranges that designers set, written `{min: 1, max: 3}`. They draw from the engine's generator unless given another,
// so they are not for simulated values.

#include "engine/core/Describe.h"
#include "engine/core/Random.h"

#include <random>

namespace Stonefray {

struct RangedFloat {
    float m_min = 0;
    float m_max = 0;

    float GetRandomValue() const { return GetLerp(Random::Value()); }
    float GetRandomValue(std::uniform_random_bit_generator auto& generator) const {
        return GetLerp(static_cast<float>(std::generate_canonical<double, 32>(generator)));
    }
    float GetRange() const { return m_max - m_min; }
    /// Not clamped.
    float GetLerp(float t) const { return m_min + GetRange() * t; }

    DESCRIBE_RECORD(RangedFloat, m_min, m_max);
};

/// The maximum is never drawn.
struct RangedInt {
    int m_min = 0;
    int m_max = 0;

    int GetRandomValue() const { return Random::Range(m_min, m_max); }
    int GetRandomValue(std::uniform_random_bit_generator auto& generator) const {
        return m_max > m_min ? std::uniform_int_distribution(m_min, m_max - 1)(generator) : m_min;
    }

    DESCRIBE_RECORD(RangedInt, m_min, m_max);
};

} // namespace Stonefray
