#pragma once

// The flat geometry of a canvas.

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace Stonefray {

class ContentLoader;
class ContentNode;

/// Converts to the index of a vector's component.
enum Axis { AxisX, AxisY };

enum class Alignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight);

/// (0, 0) for bottom left, (1, 1) for top right.
Vector2 FractionOf(Alignment alignment);

/// Distances inward from a rectangle's sides. Content gives one number for all, `[sides, ends]`,
/// `[left, top, right, bottom]`, or some of them by name.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vector2 Low() const { return {left, bottom}; }
    Vector2 High() const { return {right, top}; }
    Vector2 Total() const { return Low() + High(); }
    bool operator==(const Insets&) const = default;
    void ReadContent(const ContentNode& node, ContentLoader& loader);
};

Rect RectBetween(Vector2 min, Vector2 max);
Rect Inset(const Rect& rect, const Insets& insets);
/// Has no area if they do not overlap.
Rect Intersection(const Rect& a, const Rect& b);
/// Bottom left, top left, top right, bottom right.
std::array<Vector2, 4> Corners(const Rect& rect);

/// Where one flat space lies in another.
struct Placement {
    Vector2 right{1, 0};
    Vector2 up{0, 1};
    Vector2 origin{0, 0};

    /// Seen along z.
    static Placement Of(const Matrix4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }

    Vector2 Apply(Vector2 point) const { return origin + right * point.x + up * point.y; }
    Placement operator*(const Placement& inner) const;
    /// The upright box around a placed rectangle.
    Rect Bounds(const Rect& rect) const;
    /// None if everything is placed on one line.
    std::optional<Vector2> Invert(Vector2 point) const;
    /// How much area is magnified; negative when mirrored.
    float Determinant() const { return right.x * up.y - right.y * up.x; }
};

/// The side of a line that its normal points to.
struct HalfPlane {
    Vector2 normal;
    float offset = 0;

    static HalfPlane LeftOf(Vector2 from, Vector2 to);
    /// Negative outside.
    float Depth(Vector2 point) const { return glm::dot(normal, point) - offset; }
};

/// Appends the sides of a placed rectangle with rounded corners.
void AddSides(std::vector<HalfPlane>& sides, const Rect& rect, float cornerRadius, const Placement& placement);

} // namespace Stonefray
