#pragma once

#include <array>
#include <cstdint>

namespace Stonefray {

/// The match's source of chance: a 32-bit Mersenne Twister that both devices seed alike. Every draw takes exactly
/// one output, so the devices must agree on the sequence of calls. Make one draw per statement.
class fgRandom {
public:
    explicit fgRandom(std::uint32_t seed = 0);

    std::uint32_t NextUInt();
    int NextInt() { return static_cast<int>(NextUInt()); }
    int NextPositiveInt() { return static_cast<int>(NextUInt() % INT32_MAX); }
    /// From 0 up to but not including |max|; 0 when max is 0.
    int NextInt(int max) { return NextInt(0, max); }
    /// From min up to but not including max; min when they are equal.
    int NextInt(int min, int max);
    /// From 0 to 1 inclusive, in 65535 steps.
    float NextFloat() { return static_cast<float>(NextUInt() & 0xFFFF) / 65535.0f; }

private:
    static constexpr int StateWords = 624;

    void Twist();

    std::array<std::uint32_t, StateWords> m_State;
    int m_Index = StateWords;
};

} // namespace Stonefray
