#pragma once

#include <cstdint>

namespace Stonefray {

/// Plays whole matches with the seeds from `firstSeed` upwards, replays each twice, and compares the checksums of
/// every frame of play. Gives the exit code. With `balance` it also tells how each card fared and how long matches
/// lasted.
int RunSoak(int matches, std::uint32_t firstSeed, bool balance = false);

} // namespace Stonefray
