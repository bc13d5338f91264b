#pragma once

// Where on the board a finger points, and which way the local player looks at it.

#include "engine/core/Math.h"

#include <optional>

namespace Stonefray {
class BoardCell;
}

namespace Stonefray::BoardPointing {

/// The point of the input plane under a pixel. The offset's x and y are fractions of the screen.
std::optional<Vector3> PointUnder(Vector2 screenPosition, Vector3 offset = {});
/// None off the board.
BoardCell* CellAt(Vector3 position);
/// The height of the block or the ground at a place.
std::optional<float> SurfaceHeight(Vector3 position);

/// Content is laid out as player 1 sees it. This turns it for player 0.
Quaternion LocalSide();
/// Turns a flat label, which is read looking along +z, to the local player.
Quaternion LocalReading();

} // namespace Stonefray::BoardPointing
