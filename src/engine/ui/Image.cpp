/*
 * Builds the mesh of a sprite or a plain rectangle in stages. BuildMesh settles the area on whole
 * pixels, AddWhole covers it with one quad or with nine, and the finished mesh is then shaded for
 * a gradient and clipped for a partial fill. The last two stages work on whatever vertices they
 * get, so they serve stretched and sliced sprites alike.
 */
#include "engine/ui/Image.h"

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Stonefray {
namespace {

/// Keeps the bottom left corner, which the canvas puts on a pixel.
Rect WholePixels(const Rect& rect, float density) {
    // Only the size is rounded: at density 2, a width of 10.3 covers 20.6 pixels, becomes 21 and
    // comes back as 10.5.
    return RectBetween(rect.Min(), rect.Min() + glm::round(rect.Size() * density) / density);
}

// The tighter side decides the scale: a 20 by 20 shape in a 100 by 50 rectangle grows 2.5 times
// and starts 25 in from the left. The corner is rounded here because WholePixels leaves it where
// it is.
Rect FitInside(const Rect& rect, Vector2 shape, float density) {
    const Vector2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
    const Vector2 corner = rect.Min() + glm::round((rect.Size() - size) / 2.0f * density) / density;
    return RectBetween(corner, corner + size);
}

} // namespace

Sprite* Image::GetSprite() const {
    return m_Sprite;
}

void Image::SetSprite(Sprite* sprite) {
    if (std::exchange(m_Sprite, sprite) != sprite)
        Invalidate();
}

void Image::SetFillAmount(float amount) {
    // Both sides are clamped, so setting 1.5 on a full image rebuilds nothing.
    if (std::exchange(m_FillAmount, Clamp01(amount)) != Clamp01(amount))
        Invalidate();
}

void Image::SetNativeSize() {
    if (m_Sprite)
        Rectangle().SetSize(m_Sprite->Size());
}

void Image::BuildMesh(UIMesh& mesh, const Rect& rect, float density) {
    if (rect.width <= 0 || rect.height <= 0 || m_FillAmount <= 0)
        return;
    const Rect area =
        WholePixels(m_Sprite && m_PreserveAspect ? FitInside(rect, m_Sprite->Size(), density) : rect, density);
    AddWhole(mesh, area, density);

    // Shades are measured over the whole area, so a half-filled image shows half of the gradient
    // rather than a squeezed one.
    if (m_BottomColour)
        for (Vertex& vertex : mesh.Vertices())
            vertex.color = Color32::From(
                Lerp(*m_BottomColour, Colour().WithAlpha(1), InverseLerp(area.y, area.Max().y, vertex.position.y)));
    // The exchange moves the whole mesh into a temporary and leaves `mesh` empty to receive the
    // clipped part.
    if (m_FillAmount < 1)
        AddFilledPart(mesh, std::exchange(mesh, {}), area);
}

void Image::AddWhole(UIMesh& mesh, const Rect& rect, float density) const {
    if (m_Sprite && m_Sprite->Border() != Vector4(0))
        AddSliced(mesh, rect, density);
    else if (m_Sprite)
        mesh.AddQuad(rect, m_Sprite->Region(rect.Size() * density), OpaqueColour());
    else if (Colour().WithAlpha(1) != Color::White() || m_BottomColour)
        mesh.AddQuad(rect, Atlas::White(), OpaqueColour());
}

void Image::AddSliced(UIMesh& mesh, const Rect& rect, float density) const {
    // In the order left, bottom, right, top.
    const Vector4 border = m_Sprite->Border();
    const Vector2 low(border.x, border.y);
    const Vector2 high(border.z, border.w);
    // Corners scale evenly, and so stay round: with the height if only the ends are fixed, and down if they do not fit.
    const float wanted = m_BorderScale * (low.y + high.y == 0 ? rect.height / m_Sprite->Size().y : 1);
    // The lower limit of 1 avoids a division by zero on an axis without borders. Borders of 10 and
    // 10 in a width of 15 give 0.75, so each shrinks to 7.5.
    const Vector2 fitting = rect.Size() / glm::max(low + high, 1.0f);
    const float scale = std::min({wanted, fitting.x, fitting.y});

    const Vector2 pixels = glm::max(glm::round(m_Sprite->Size() * scale * density), 1.0f);
    const Vector2 lowPixels = glm::round(low * scale * density);
    const Vector2 highPixels = glm::round(high * scale * density);
    const TextureRegion whole = m_Sprite->Region(pixels);
    // The share of the texture that one drawn pixel takes. Mesh and texture are thus cut at the
    // same rounded borders.
    const Vector2 texel = whole.uv.Size() / pixels;

    const Vector2 innerMin = rect.Min() + lowPixels / density;
    // Rounding can make the borders overlap: 2.5 and 2.5 pixels in a width of 5 become 3 and 3.
    // The third line is then held at the second, which leaves the middle empty instead of inside
    // out.
    const std::array corners{rect.Min(), innerMin, glm::max(innerMin, rect.Max() - highPixels / density), rect.Max()};
    const std::array uvs{whole.uv.Min(), whole.uv.Min() + lowPixels * texel, whole.uv.Max() - highPixels * texel,
                         whole.uv.Max()};
    const auto cell = [](const std::array<Vector2, 4>& lines, int x, int y) {
        return RectBetween({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            mesh.AddQuad(cell(corners, x, y), {whole.texture, cell(uvs, x, y)}, OpaqueColour());
}

void Image::AddFilledPart(UIMesh& mesh, const UIMesh& whole, const Rect& rect) const {
    const Vector2 centre = rect.Centre();
    if (m_Fill != Fill::Clockwise && m_Fill != Fill::Anticlockwise) {
        // Indexed by Fill, so the order must follow its first four values.
        constexpr std::array<Vector2, 4> Growth{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        const Vector2 growth = Growth[static_cast<std::size_t>(m_Fill)];
        // Filled to 0.25 from the left, a width of 100 has its front 25 left of the centre, which
        // is 25 from the edge.
        const Vector2 front = centre + growth * rect.Size() * (m_FillAmount - 0.5f);
        return mesh.AddClipped(whole, std::array{HalfPlane{-growth, glm::dot(-growth, front)}});
    }

    // A wedge is convex only up to half a turn, so the fill is made of two.
    const auto hand = [&](float turns) {
        // Sine for x and cosine for y put 0 at the top and a quarter turn at the right.
        const float angle = glm::radians(360 * turns);
        return centre + Vector2(std::sin(angle), std::cos(angle));
    };
    // Both directions are drawn clockwise; an anticlockwise fill of 0.25 covers the turns from
    // 0.75 to 1, in the halves 0.75 to 0.875 and 0.875 to 1.
    const float start = m_Fill == Fill::Clockwise ? 0 : 1 - m_FillAmount;
    for (const float from : {start, start + m_FillAmount / 2})
        mesh.AddClipped(whole, std::array{HalfPlane::LeftOf(hand(from), centre),
                                          HalfPlane::LeftOf(centre, hand(from + m_FillAmount / 2))});
}

} // namespace Stonefray
