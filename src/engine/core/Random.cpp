#include "engine/core/Random.h"

#include <random>

namespace Stonefray::Random {
namespace {
// The standard fixes this engine's output, though not that of its distributions.
thread_local std::mt19937_64 s_Generator;
} // namespace

void Seed(std::uint64_t seed) {
    s_Generator.seed(seed);
}

std::uint32_t Next() {
    return static_cast<std::uint32_t>(s_Generator() >> 32);
}

float Value() {
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

int Range(int min, int max) {
    const std::int64_t count = std::int64_t{max} - min;
    return count > 0 ? static_cast<int>(min + Next() % count) : min;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

} // namespace Stonefray::Random
