#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Stonefray {

class Puppet;
class Words;

/// The middle of a cell on the screen. Lanes count from the left and rows from the player's own wall, on either side.
std::optional<Vector2> LocateCell(int lane, int row);

/// Drags whatever can be afforded onto the board until the game is over.
void PlayMatch(Puppet& puppet, const Words& words);

} // namespace Stonefray
