#pragma once

#include <cstdint>

namespace Stonefray {

struct OnlineSoakOptions {
    int matches = 10;
    std::uint32_t firstSeed = 1;
    /// Of the datagrams between each game and the relay, in each direction.
    double lossPercent = 0;
    int delayMilliseconds = 0;
    /// How many matches run side by side, each with a server and a forwarder of its own.
    int atOnce = 1;
};

/// Plays whole matches between two real games, each in a process of its own, against a real server on loopback whose
/// relay they reach through a forwarder that loses and delays datagrams. Both sides play at random; each match must
/// end with both on the same last frame and checksum, with opposite results, and nothing logged amiss. Gives the exit
/// code.
int RunOnlineSoak(const OnlineSoakOptions& options);

} // namespace Stonefray
