#pragma once

#include <cstdint>

namespace Stonefray {

/// Plays whole matches with the seeds from `firstSeed` upwards, replays each twice, and compares the checksums of
/// every frame of play. With `pictures`, every frame is drawn as well, offscreen, which must not change a thing. With
/// `balance` both sides play at random, with decks at one level, and it tells how each card fared for its side and
/// how long matches lasted. Gives the exit code.
int RunSoak(int matches, std::uint32_t firstSeed, bool pictures = false, bool balance = false);

} // namespace Stonefray
