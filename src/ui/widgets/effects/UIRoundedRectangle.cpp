/*
 * Builds a fan of triangles from a centre vertex to an outline made of four corner arcs, with
 * texture coordinates in proportion to the place in the rectangle.
 */
#include "ui/widgets/effects/UIRoundedRectangle.h"

namespace Stonefray {
namespace {

constexpr int DegreesPerVertex = 10;

/// A quarter of a circle, clockwise; 0 degrees points down.
std::vector<Vector2> GetCircleVerts(Vector2 centre, float radius, int start) {
    // Too small to see as a curve, the corner becomes a single point.
    if (radius < 1)
        return {centre};
    std::vector<Vector2> points;
    // Both ends are included, which gives ten points an arc. From start 0 the arc runs from
    // straight down to straight left, the bottom left corner.
    for (int degrees = start; degrees <= start + 90; degrees += DegreesPerVertex) {
        const float angle = glm::radians(static_cast<float>(degrees - 90));
        points.push_back(centre + Vector2(-std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

} // namespace

float UIRoundedRectangle::GetUsableCornerRadius(float radius) const {
    const Vector2 size = Rectangle().Size();
    // Even without the limit, a negative radius becomes 0.
    return m_ClampRadius ? Clamp(radius, 0.0f, std::min(size.x, size.y) / 2) : std::max(radius, 0.0f);
}

void UIRoundedRectangle::BuildMesh(UIMesh& mesh, const Rect& rect, float density) {
    if (!GetTexture() || rect.width <= 0 || rect.height <= 0)
        return;
    const Rect uv = ShownUv(rect);
    const auto add = [&](Vector2 point) {
        return mesh.AddVertex(point, uv.Min() + (point - rect.Min()) / rect.Size() * uv.Size(), OpaqueColour());
    };
    mesh.SetTexture(GetTexture());
    std::uint32_t last = add(rect.Centre());

    // The order must match that of the corners below and go clockwise, since each arc starts 90
    // degrees after the one before.
    const std::array radii{m_CornerRadiusBL, m_CornerRadiusTL, m_CornerRadiusTR, m_CornerRadiusBR};
    for (int corner = 0; corner < 4; ++corner) {
        const float radius = GetUsableCornerRadius(radii[corner]);
        const Vector2 centre = Corners(Inset(rect, {radius, radius, radius, radius}))[corner];
        for (const Vector2& point : GetCircleVerts(centre, radius, 90 * corner))
            last = add(point);
    }
    // Vertex 0 is the centre, so the outline runs from 1 to last. With 40 points, i = 40 gives 40
    // % 40 + 1 = 1, which closes the ring.
    for (std::uint32_t i = 1; i <= last; ++i)
        mesh.AddTriangle(i % last + 1, i, 0);
}

} // namespace Stonefray
