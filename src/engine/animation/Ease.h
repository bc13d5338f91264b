#pragma once

#include "engine/core/Describe.h"

namespace Stonefray {

/// The shape of a movement between two values. "In" starts slowly, "Out" ends slowly.
enum class Ease {
    Linear,
    /// Holds the first value until the end.
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
DESCRIBE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
              OutBounce, InOutBounce);

/// Exactly 0 up to time 0 and exactly 1 from time 1. Back and Elastic leave that range in between.
float Eased(Ease ease, float time);

/// A swing that starts and ends at 0, first reaches 1 and then dies away. `elasticity`, from 0 to 1, is how far it
/// swings to the other side.
float PunchSwing(float time, int swings, float elasticity);

} // namespace Stonefray
