#pragma once

#include "engine/core/Describe.h"
#include "engine/render/DrawList.h"

namespace Stonefray {

class Sprite;
struct View;

enum class Facing {
    /// In its object's x and y.
    Own,
    Camera,
    /// Flat on the ground, the right way up for the camera.
    Floor,
};
DESCRIBE_ENUM(Facing, Own, Camera, Floor);

/// A rectangle of a sprite in the world.
struct SpriteQuad {
    /// Camera or Floor. It comes forward a little, so that the ground does not cut it.
    static SpriteQuad Turned(Facing facing, const View& view, Vector3 centre, Vector2 size, float degrees = 0);
    /// A copy of a sprite that is sharp enough for that size in pixels, and serves for many sizes near it.
    static TextureRegion RegionOf(Sprite* sprite, Vector2 pixels);

    /// `part` is the share of the quad to draw, and `uv` what to draw on it. `look` gives colour and effects.
    void Paint(DrawList& triangles, const DrawState& state, Vertex look, Rect uv, Rect part = {0, 0, 1, 1}) const;

    Vector3 centre;
    /// Its whole width and height.
    Vector3 across, up;
};

} // namespace Stonefray
