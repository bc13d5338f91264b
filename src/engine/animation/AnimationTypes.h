#pragma once

namespace Stonefray {

/// Also joins tweens and animators to the engine's frame.
void RegisterAnimationTypes();

} // namespace Stonefray
