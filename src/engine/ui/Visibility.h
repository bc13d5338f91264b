#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// The pixels in which a UI object can be seen. None if it is inactive, outside any enabled canvas, faded out, scaled
/// to nothing, masked away or off the screen. What is drawn over it is not considered: cast a ray for that.
std::optional<Rect> VisibleScreenRect(GameObject& object);

} // namespace Stonefray
