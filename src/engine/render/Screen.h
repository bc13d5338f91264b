#pragma once

#include "engine/core/Math.h"

/// The surface that the game is laid out on, in pixels with y up. It has a size even when nothing is displayed.
namespace Stonefray::Screen {

constexpr Vector2Int DefaultSize{540, 960};

Vector2Int Size();
int Width();
int Height();
/// The part that no cut-out or system bar covers: all of it, unless set otherwise.
Rect SafeArea();

/// Also makes the whole screen safe. A display does this whenever its window changes.
void SetSize(Vector2Int size);
void SetSafeArea(Rect area);

} // namespace Stonefray::Screen
