#pragma once

// The names and numbers of a match that the game, the server and the lessons share.

#include <array>
#include <string_view>

namespace Stonefray::Constants {

/// A match's result for the local player.
enum class Result { Win, Lose, Draw };

constexpr int Tutorial_ArenaId = 2100;
constexpr char GameMode_Tutorial[] = "tutorial";

constexpr std::array<std::string_view, 1> NonRewardedChallenges{"FriendMatch"};
bool IsNonRewardedChallenge(std::string_view shortCode);

} // namespace Stonefray::Constants
