#pragma once

#include "engine/ui/ScrollView.h"

namespace Stonefray {

/// The scroll view that screens place, and that a FixedScrollRectTweener can drive.
class FixedScrollRect final : public ScrollView {
    DESCRIBE(FixedScrollRect, ScrollView);
};

} // namespace Stonefray
