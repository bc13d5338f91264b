#pragma once

#include "engine/core/Event.h"

namespace Stonefray {

class Camera;
class DrawList;

/// Where the UI adds its triangles to a frame. Neither is raised when no frame is drawn, so nothing but drawing may
/// depend on them.
struct DrawHooks {
    static DrawHooks& Instance();

    /// For each camera, after its models, sprites and particles. Add only what the camera Sees().
    Event<const Camera&, DrawList&> OnDrawWorld;
    /// Once, over all cameras.
    Event<DrawList&> OnDrawOverlay;
};

} // namespace Stonefray
