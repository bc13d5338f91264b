/*
 * Draws sprites and ground shadows as quads. Paint asks the virtual Place where the quad lies,
 * measures it in screen pixels to choose a texture, and then draws it whole or as nine slices.
 * BlobShadow replaces only Place, so it shares everything else.
 */
#include "engine/render/sprites/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/View.h"

namespace Stonefray {
namespace {

/// Where the three slices of one axis begin and end, as shares of the whole.
std::array<float, 4> Cuts(float before, float after, float whole) {
    // Borders 2 and 1 on a length of 10 cut at 0.2 and 0.9. On a length of 2 they are squeezed to
    // two thirds and one third, and the middle slice is empty.
    const float length = std::max(std::abs(whole), before + after);
    return {0, before / length, 1 - after / length, 1};
}

} // namespace

void SpriteRenderer::Paint(const View& view, DrawList& triangles, DrawList&) {
    const SpriteQuad quad = Place(view);
    const Vector2 pixels = Vector2(glm::length(quad.across), glm::length(quad.up)) / view.PixelSizeAt(quad.centre);
    // Written as a negation so that a size that is not a number also draws nothing.
    if (!(m_Color.a > 0 && pixels.x > 0 && pixels.y > 0))
        return;
    const Vector4 border = m_Sprite ? m_Sprite->Border() : Vector4();
    const bool sliced = border != Vector4();
    // The corners of a sliced sprite do not stretch with the quad, so the resolution comes from
    // the border's scale: 200 pixels over a size of 2, with a sprite 50 wide and a scale of 0.01,
    // need 50 pixels.
    const TextureRegion region =
        SpriteQuad::RegionOf(m_Sprite, sliced ? pixels / m_Size * m_Sprite->Size() * m_BorderScale : pixels);
    const DrawState state{.texture = region.texture, .mode = m_OnTop ? DrawMode::OnTop : DrawMode::InScene};
    const Vertex look{.color = Color32::From(m_Color),
                      .desaturate = Color32::Byte(m_Desaturate),
                      .additive = Color32::Byte(m_Additive)};
    if (!sliced)
        return quad.Paint(triangles, state, look, region.uv);

    // The same border is cut twice: scaled against the quad's size for positions, and unscaled
    // against the sprite's size for the texture.
    const Vector4 drawn = border * m_BorderScale;
    const auto x = Cuts(drawn.x, drawn.z, m_Size.x), y = Cuts(drawn.y, drawn.w, m_Size.y);
    const auto u = Cuts(border.x, border.z, m_Sprite->Size().x), v = Cuts(border.y, border.w, m_Sprite->Size().y);
    const Rect& uv = region.uv;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            quad.Paint(triangles, state, look,
                       {uv.x + uv.width * u[column], uv.y + uv.height * v[row], uv.width * (u[column + 1] - u[column]),
                        uv.height * (v[row + 1] - v[row])},
                       {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]});
}

SpriteQuad SpriteRenderer::Place(const View& view) const {
    const Matrix4& matrix = Owner().LocalToWorld();
    if (m_Facing == Facing::Own)
        return {matrix[3], matrix[0] * m_Size.x, matrix[1] * m_Size.y};
    // A floor quad takes its height from the object's z axis.
    const Vector2 scale(glm::length(matrix[0]), glm::length(matrix[m_Facing == Facing::Floor ? 2 : 1]));
    return SpriteQuad::Turned(m_Facing, view, matrix[3], m_Size * scale, Owner().LocalEuler().z);
}

SpriteQuad BlobShadow::Place(const View& view) const {
    constexpr float shrinkPerHeight = 0.3f;
    const Vector3 position = Owner().Position();
    // One unit above the ground the shadow has 1 / 1.3 = 0.77 of its width; below the ground it
    // keeps its full size.
    const float scale =
        std::abs(Owner().WorldScale().x) / (1 + shrinkPerHeight * std::max(position.y - m_Ground, 0.0f));
    SpriteQuad quad = SpriteQuad::Turned(Facing::Floor, view, {position.x, m_Ground, position.z}, Vector2(scale));
    // Must come before m_Size is applied, so that the offset does not grow with it.
    quad.centre += quad.across * m_Offset.x + quad.up * m_Offset.y;
    quad.across *= m_Size.x;
    quad.up *= m_Size.y;
    return quad;
}

} // namespace Stonefray
