#pragma once

// The generators behind the mine's maps. Their shifts are not the textbook ones; changing them would change every
// player's mine.

#include <cstdint>

namespace Stonefray {

class XorShift {
public:
    /// Seeds itself from the engine's generator.
    XorShift();
    explicit XorShift(int seed) { Seed(seed); }

    void Seed(int seed);
    int next();
    /// The magnitude of the next output; the most negative int has none and stays as it is.
    int nextPositive();
    /// From 0 to 1 inclusive.
    double nextDouble() { return (next() + 2147483648.0) / 4294967295.0; }

private:
    std::uint32_t m_Current = 0;
};

class XorShift128 {
public:
    /// Seeds itself from the engine's generator.
    XorShift128();
    explicit XorShift128(int seed) { Seed(seed); }

    void Seed(int seed);
    int next();

private:
    int m_X = 0, m_Y = 0, m_Z = 0, m_W = 0;
};

} // namespace Stonefray
