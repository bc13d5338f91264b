#pragma once

#include <cstdint>

namespace Stonefray {

struct SoakOptions {
    int matches = 10;
    /// The first match's seed; the others count up.
    std::uint32_t firstSeed = 1;
    /// Every frame is drawn as well, offscreen, which must not change a thing. One thread draws.
    bool pictures = false;
    /// Both sides play at random, with decks at one level; tells how each card fared for its side and how long
    /// matches lasted.
    bool balance = false;
    /// How many matches are played at once, each on a thread of its own. The digest is the same for any number.
    int jobs = 1;
};

/// Plays whole matches, replays each twice, and compares the checksums of every frame of play. Gives the exit code.
int RunSoak(const SoakOptions& options);

} // namespace Stonefray
