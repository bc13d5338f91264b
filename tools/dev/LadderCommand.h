#pragma once

#include <cstdint>

namespace Stonefray {

/// Plays each of the computer's personas against three kinds of person, `matches` times each: one that plays random
/// affordable cards on random cells, a learner as a journey's `play-learner` plays, and one that plays as eagerly as a
/// journey's `play-match`. The person has the starter deck and a rating above the softened opponent's, or with `soft`
/// below it. Prints how often each persona won. Gives the exit code.
int RunLadder(int matches, std::uint32_t firstSeed, int jobs, bool soft);

} // namespace Stonefray
