/*
 * Supplies the plane geometry for layout, drawing and hit testing: rectangles, affine placements
 * and half planes. Y points up, so a rectangle's minimum is its bottom left. AddSides turns a
 * placed, possibly rounded rectangle into half planes, and a point is inside when its depth is not
 * negative for any of them.
 */
#include "engine/ui/Geometry.h"

#include "engine/core/Codec.h"

#include <map>

namespace Stonefray {

Vector2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Rows run from top to bottom, hence the 2 minus: Left has index 3, column 0 and row 1, which
    // gives (0, 0.5).
    return Vector2(index % 3, 2 - index / 3) / 2.0f;
}

void Insets::ReadContent(const ContentNode& node, ContentLoader& loader) {
    if (node.IsMap()) {
        const std::map<std::string, float*> sides{
            {"left", &left}, {"top", &top}, {"right", &right}, {"bottom", &bottom}};
        // Sides that are not named keep the value they had.
        for (const ContentNode& entry : node.Entries()) {
            if (!sides.contains(entry.Key()))
                entry.Fail("expected left, top, right or bottom");
            ReadValue(*sides.at(entry.Key()), entry, loader);
        }
    } else if (node.IsList() && node.Items().size() == 2) {
        const auto pair = ParseValue<Vector2>(node, loader);
        *this = {pair.x, pair.y, pair.x, pair.y};
    } else {
        const auto all = ParseValue<Vector4>(node, loader);
        *this = {all.x, all.y, all.z, all.w};
    }
}

Rect RectBetween(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect Inset(const Rect& rect, const Insets& insets) {
    return RectBetween(rect.Min() + insets.Low(), rect.Max() - insets.High());
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    // The outer max keeps the far corner from falling below the near one, so rectangles apart give
    // a size of zero and not a negative one.
    return RectBetween(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

std::array<Vector2, 4> Corners(const Rect& rect) {
    return {rect.Min(), {rect.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.y}};
}

// Applies the inner placement first, then this one.
Placement Placement::operator*(const Placement& inner) const {
    return {right * inner.right.x + up * inner.right.y, right * inner.up.x + up * inner.up.y, Apply(inner.origin)};
}

Rect Placement::Bounds(const Rect& rect) const {
    const Vector2 centre = Apply(rect.Centre());
    // Half the box is the sum of both axes' absolute reach. A 4 by 2 rectangle turned by a quarter
    // reaches 1 across and 2 up, so its box is 2 by 4.
    const Vector2 reach = (glm::abs(right * rect.width) + glm::abs(up * rect.height)) / 2.0f;
    return RectBetween(centre - reach, centre + reach);
}

std::optional<Vector2> Placement::Invert(Vector2 point) const {
    const float determinant = Determinant();
    if (!std::isnormal(determinant))
        return std::nullopt;
    const Vector2 p = point - origin;
    return Vector2(p.x * up.y - p.y * up.x, p.y * right.x - p.x * right.y) / determinant;
}

HalfPlane HalfPlane::LeftOf(Vector2 from, Vector2 to) {
    // The direction turned left by a quarter. Its length is that of the segment, so Depth is a
    // true distance only for a segment of length 1.
    const Vector2 normal(from.y - to.y, to.x - from.x);
    return {normal, glm::dot(normal, from)};
}

void AddSides(std::vector<HalfPlane>& sides, const Rect& rect, float cornerRadius, const Placement& placement) {
    constexpr int SidesWhenRound = 24;
    const float radius = Clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) / 2);
    const int count = radius > 0 ? SidesWhenRound : 4;
    // The rectangle left after taking the radius off each side; the rounded shape is this core
    // grown by the radius. At 100 by 40 with radius 10 it reaches 40 by 10 from the centre, and
    // the side facing right touches at 40 + 10 = 50.
    const Vector2 core = rect.Size() / 2.0f - radius;
    const float winding = placement.Determinant() < 0 ? -1 : 1;
    for (int i = 0; i < count; ++i) {
        const float angle = glm::radians(360.0f) * static_cast<float>(i) / static_cast<float>(count);
        const Vector2 outward(std::cos(angle), std::sin(angle));
        const Vector2 touch = rect.Centre() + outward * (glm::dot(glm::abs(outward), core) + radius);
        // Places the direction of the edge, not its normal, because a skewed or unevenly scaled
        // placement does not keep right angles. A mirrored placement would turn the normal
        // outward, which the winding undoes.
        const Vector2 along = (placement.up * outward.x - placement.right * outward.y) * winding;
        const Vector2 inward(-along.y, along.x);
        sides.push_back({inward, glm::dot(inward, placement.Apply(touch))});
    }
}

} // namespace Stonefray
