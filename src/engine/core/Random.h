#pragma once

#include <cstdint>

/// The engine's generator, for looks, sounds and whatever else may differ between two devices. Tests seed it.
namespace Stonefray::Random {

void Seed(std::uint64_t seed);
std::uint32_t Next();
/// From 0 up to but not including 1.
float Value();
/// From min up to but not including max; min if the range is empty.
int Range(int min, int max);
float Range(float min, float max);

} // namespace Stonefray::Random
