/*
 * Expands a seed into a block of state words, hands them out one by one after scrambling their
 * bits, and renews the whole block when it is used up.
 */
#include "foundation/random/fgRandom.h"

namespace Stonefray {

fgRandom::fgRandom(std::uint32_t seed) {
    m_State[0] = seed;
    for (std::uint32_t i = 1; i < StateWords; ++i)
        m_State[i] = 1812433253u * (m_State[i - 1] ^ (m_State[i - 1] >> 30)) + i;
}

std::uint32_t fgRandom::NextUInt() {
    // The index starts at the end, so the first draw already renews the block.
    if (m_Index >= StateWords)
        Twist();
    std::uint32_t y = m_State[m_Index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680;
    y ^= (y << 15) & 0xEFC60000;
    return y ^ (y >> 18);
}

int fgRandom::NextInt(int min, int max) {
    // Drawn before the width is tested, so an empty range also uses up one output. The signed
    // 64-bit type keeps the remainder right for a negative width: 7 % -5 is 2.
    const std::int64_t draw = NextUInt();
    const auto width = static_cast<int>(std::int64_t{max} - min);
    return width == 0 ? min : static_cast<int>(min + draw % width);
}

void fgRandom::Twist() {
    constexpr int Middle = 397;
    for (int i = 0; i < StateWords; ++i) {
        const std::uint32_t y = (m_State[i] & 0x80000000) | (m_State[(i + 1) % StateWords] & 0x7FFFFFFF);
        m_State[i] = m_State[(i + Middle) % StateWords] ^ (y >> 1) ^ (y & 1 ? 0x9908B0DF : 0);
    }
    m_Index = 0;
}

} // namespace Stonefray
