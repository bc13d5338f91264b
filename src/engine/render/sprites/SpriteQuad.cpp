/*
 * Places a sprite's rectangle in the world, picks a texture of fitting resolution and adds the
 * quad to a draw list. Turned builds the rectangle from the camera's axes, and Paint draws all or
 * part of it around its centre. Paint can be called several times on one quad, each time with
 * another part and uv.
 */
#include "engine/render/sprites/SpriteQuad.h"

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"

#include <bit>

namespace Stonefray {
namespace {

constexpr float FloorClearance = 0.02f;

} // namespace

SpriteQuad SpriteQuad::Turned(Facing facing, const View& view, Vector3 centre, Vector2 size, float degrees) {
    const bool onFloor = facing == Facing::Floor;
    const Vector3 up = onFloor ? glm::cross(view.right, {0, 1, 0}) : view.up;
    centre += view.TowardsEye(centre) * (onFloor ? FloorClearance : std::abs(size.y) / 2);
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    return {centre, (view.right * cosine + up * sine) * size.x, (up * cosine - view.right * sine) * size.y};
}

TextureRegion SpriteQuad::RegionOf(Sprite* sprite, Vector2 pixels) {
    constexpr int smallest = 8, largest = 512;
    if (!sprite)
        return Atlas::White();
    const auto side = [&](float wanted) {
        // Powers of two let nearby sizes share a copy: 100 pixels ask for 128, 3 for 8, and 900
        // stop at 512.
        return std::bit_ceil(static_cast<unsigned>(Clamp(CeilToInt(std::abs(wanted)), smallest, largest)));
    };
    return sprite->Region({side(pixels.x), side(pixels.y)});
}

void SpriteQuad::Paint(DrawList& triangles, const DrawState& state, Vertex look, Rect uv, Rect part) const {
    constexpr std::array<Vector2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    std::array<Vertex, 4> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Parts count from the quad's corner but positions from its centre, hence the half.
        const Vector2 offset = part.Min() + part.Size() * corners[i] - 0.5f;
        vertices[i] = look;
        vertices[i].position = centre + across * offset.x + up * offset.y;
        vertices[i].uv = uv.Min() + uv.Size() * corners[i];
    }
    triangles.AddQuads(state, vertices);
}

} // namespace Stonefray
