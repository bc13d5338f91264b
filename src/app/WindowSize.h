#pragma once

#include "engine/core/Math.h"

namespace Stonefray {

/// Reads "WIDTHxHEIGHT". Throws if that is not a size that a window can have.
Vector2Int ParseWindowSize(std::string_view text);

} // namespace Stonefray
