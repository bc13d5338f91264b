#pragma once

#include "engine/render/Bitmap.h"

namespace Stonefray {

/// Draws one emoji, which may be a sequence of code points, on a square; none if the emoji font lacks it.
std::optional<Bitmap> DrawEmoji(std::string_view utf8);

} // namespace Stonefray
