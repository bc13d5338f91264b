#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"

namespace Stonefray {

/// Everything that one camera, or the overlay, draws. Each pass starts with an empty depth buffer.
struct RenderPass {
    /// None is the screen.
    Ref<Texture> target;
    std::optional<Color> clear;
    Matrix4 worldToClip{1};
    Lighting lighting;
    DrawList triangles;
};

} // namespace Stonefray
