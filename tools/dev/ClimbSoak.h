#pragma once

#include <cstdint>

namespace Stonefray {

struct ClimbOptions {
    /// That each new account plays.
    int battles = 20;
    std::uint32_t firstSeed = 1;
    /// New accounts of each kind, one after another from the first seed up.
    int accounts = 1;
    /// How many accounts climb side by side.
    int atOnce = 2;
};

/// Takes new accounts of two kinds up the computer's ladder, each in a real game of its own against a real server of
/// its own: one that taps at random, and one that plays as eagerly as a journey's `play-match`. Each goes through the
/// hub's Battle as a player would, as often as it is told. Prints every Battle (the opponent met, how the server
/// scored it and the rating that it left), then each kind's share of wins in each range of Battles. Gives the exit
/// code: 1 if a game failed, or if a full climb of 20 Battles or more left random play winning more than a third of
/// Battles 6 to 20 or eager play fewer than two in five of them.
int RunClimb(const ClimbOptions& options);

} // namespace Stonefray
