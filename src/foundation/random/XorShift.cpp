/*
 * Produces repeatable integer sequences from a seed, by shifts and exclusive-ors on one state word
 * or on four. The four-word generator gets its words from a temporary one-word generator.
 */
#include "foundation/random/XorShift.h"

#include "engine/core/Random.h"

namespace Stonefray {

XorShift::XorShift() : XorShift(Random::Range(0, INT32_MAX)) {}

void XorShift::Seed(int seed) {
    constexpr int WarmUpSteps = 256;
    m_Current = static_cast<std::uint32_t>(seed);
    // These outputs are thrown away; changing their number would shift every sequence.
    for (int i = 0; i < WarmUpSteps; ++i)
        next();
}

int XorShift::next() {
    m_Current ^= m_Current << 21;
    m_Current ^= m_Current >> 3;
    m_Current ^= m_Current << 4;
    return static_cast<int>(m_Current);
}

int XorShift::nextPositive() {
    // Widened first, because negating the most negative int would overflow.
    const std::int64_t value = next();
    return static_cast<int>(value < 0 ? -value : value);
}

XorShift128::XorShift128() : XorShift128(Random::Range(0, INT32_MAX)) {}

void XorShift128::Seed(int seed) {
    XorShift source(seed);
    // The order of the words is part of the sequence that a seed gives.
    for (int* word : {&m_X, &m_Y, &m_Z, &m_W})
        *word = source.next();
}

int XorShift128::next() {
    const int t = m_X ^ (m_X << 1);
    m_X = m_Y;
    m_Y = m_Z;
    m_Z = m_W;
    return m_W ^= (m_W >> 19) ^ t ^ (t >> 8);
}

} // namespace Stonefray
