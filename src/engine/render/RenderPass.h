#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"

namespace Stonefray {

/// Models fade into a colour with their distance from the eye, from nothing at `start` to wholly at `end`. Off
/// unless `end` lies beyond `start`.
struct Fog {
    Color colour = Color::Clear();
    Vector3 eye{0};
    float start = 0, end = 0;
};

/// Everything that one camera, or the overlay, draws. Each pass starts with an empty depth buffer.
struct RenderPass {
    /// None is the screen.
    Ref<Texture> target;
    std::optional<Color> clear;
    Matrix4 worldToClip{1};
    Lighting lighting;
    Fog fog;
    DrawList triangles;
};

} // namespace Stonefray
