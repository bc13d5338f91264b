/*
 * Builds the faces of each kind of shape about its own centre. Round kinds are profiles of radius
 * and height that Lathe sweeps into loops, Box makes its own loops, and outlines go through Prism;
 * Skin and CappedSkin join the loops into faces. AddFace merges corners that coincide and drops
 * faces that collapse, so the generators may emit loops shrunk to a point, as at the pole of a
 * sphere. Transform, AreaNormal and Triangulate then rely on the corner order that AddFace was
 * given.
 */
#include "engine/render/models/Polyhedron.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace Stonefray {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float WeldDistance = 1e-5f;

int SidesOf(const Shape& shape) {
    return Clamp(shape.sides, 3, 64);
}

// Angle 0 points along the second axis and grows towards the first: a quarter turn gives (1, 0).
Vector2 OnCircle(float angle) {
    return {std::sin(angle), std::cos(angle)};
}

/// Joins loops of equal length, from the bottom up.
Polyhedron Skin(const std::vector<std::vector<Vector3>>& loops) {
    // For the quads to face outwards, loops must run counter-clockwise as seen from the side of
    // the last one.
    Polyhedron solid;
    for (std::size_t level = 1; level < loops.size(); ++level) {
        const std::vector<Vector3>&below = loops[level - 1], &above = loops[level];
        for (std::size_t i = 0; i < below.size(); ++i) {
            const std::size_t next = (i + 1) % below.size();
            solid.AddFace({below[i], below[next], above[next], above[i]});
        }
    }
    return solid;
}

Polyhedron CappedSkin(const std::vector<std::vector<Vector3>>& loops) {
    Polyhedron solid = Skin(loops);
    if (!loops.empty()) {
        // The first loop is reversed so that its cap faces away from the solid.
        solid.AddFace({loops.front().rbegin(), loops.front().rend()});
        solid.AddFace(loops.back());
    }
    return solid;
}

Polyhedron Lathe(const std::vector<Vector2>& profile, const Shape& shape) {
    const int sides = SidesOf(shape);
    std::vector<std::vector<Vector3>> loops;
    for (const Vector2& point : profile) {
        std::vector<Vector3>& loop = loops.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // The half step turns a flat side towards +z instead of a corner: four sides have
            // their corners at 45, 135, 225 and 315 degrees.
            const Vector2 around = OnCircle(2 * Pi * (side + 0.5f) / sides) * point.x;
            loop.push_back(Vector3(around.x, point.y, around.y) * shape.size);
        }
    }
    // A profile that ends where it began, such as a ring's, already encloses its volume. Caps
    // would lay discs across the hole.
    const bool closed = profile.size() > 2 && glm::distance(profile.front(), profile.back()) < WeldDistance;
    return closed ? Skin(loops) : CappedSkin(loops);
}

/// Angles count from straight down.
std::vector<Vector2> Arc(Vector2 centre, Vector2 radius, float from, float to, int steps) {
    std::vector<Vector2> points;
    for (int step = 0; step <= steps; ++step)
        points.push_back(centre + OnCircle(from + (to - from) * step / steps) * radius * Vector2(1, -1));
    return points;
}

std::vector<Vector2> CylinderProfile(const Shape& shape) {
    const float top = shape.taper / 2;
    if (shape.bevel <= 0 || shape.size.x <= 0 || shape.size.y <= 0)
        return {{0.5f, -0.5f}, {top, 0.5f}};
    // The profile is in shares of the size, so the bevel is divided by it: 0.1 on a size of (1, 2,
    // 1) cuts 0.1 of the width and 0.05 of the height. At the limit of 0.5 the bevels meet halfway
    // up.
    const Vector2 cut = glm::min(shape.bevel / Vector2(shape.size), 0.5f);
    return {{0.5f - cut.x, -0.5f}, {0.5f, cut.y - 0.5f}, {top, 0.5f - cut.y}, {std::max(top - cut.x, 0.0f), 0.5f}};
}

std::vector<Vector2> RingProfile(const Shape& shape, int steps) {
    // The tube's radius as a share of the width: a ring 2 wide and 0.4 high gets 0.1, which is 0.4
    // across after scaling. At the limit the tube reaches the axis and the hole closes.
    const float tube = shape.size.x > 0 ? std::min(shape.size.y / shape.size.x, 0.5f) / 2 : 0;
    return Arc({0.5f - tube, 0}, {tube, 0.5f}, 0, 2 * Pi, steps);
}

Polyhedron Box(const Shape& shape, int bevelSteps) {
    const Vector3 half = shape.size / 2.0f;
    // Limited to the smallest half size, so that the core cannot become negative.
    const float bevel = Clamp(shape.bevel, 0.0f, std::min({half.x, half.y, half.z}));
    const Vector3 core = half - bevel;
    // `edge` is a point of the bevel's profile: how far it stands out from the core, and its height.
    const auto loop = [&](Vector2 edge) {
        // The width goes from 1 at the bottom to `taper` at the top; a taper of 0.5 gives 0.75 at
        // mid-height.
        const float width = half.y > 0 ? LerpUnclamped(1.0f, shape.taper, (edge.y / half.y + 1) / 2) : 1;
        std::vector<Vector3> points;
        for (int corner = 0; corner < 4; ++corner) {
            // The signs of a diagonal direction pick the quadrant, and so the corner of the core
            // that this quarter circle goes round.
            const Vector2 centre = glm::sign(OnCircle((corner + 0.5f) * Pi / 2)) * Vector2(core.x, core.z);
            for (int step = 0; step <= bevelSteps; ++step) {
                const Vector2 point = centre + OnCircle((corner + 1.0f * step / bevelSteps) * Pi / 2) * edge.x;
                points.emplace_back(point.x * width, edge.y, point.y * width);
            }
        }
        return points;
    };
    std::vector<std::vector<Vector3>> loops;
    // The lower arc goes from the base out to the wall and the upper one from the wall in to the
    // top; the wall itself is the skin between them. Without a bevel the loops of each arc
    // coincide, and AddFace drops the quads between them.
    for (const Vector2& edge : Arc({0, -core.y}, Vector2(bevel), 0, Pi / 2, bevelSteps))
        loops.push_back(loop(edge));
    for (const Vector2& edge : Arc({0, core.y}, Vector2(bevel), Pi / 2, Pi, bevelSteps))
        loops.push_back(loop(edge));
    return CappedSkin(loops);
}

Polyhedron Prism(std::vector<Vector2> outline, Vector3 size) {
    // Twice the signed area, negative for a clockwise outline. Content may list points either way
    // round, and the front must face +z.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 from = outline[i], to = outline[(i + 1) % outline.size()];
        area += from.x * to.y - from.y * to.x;
    }
    if (area < 0)
        std::ranges::reverse(outline);
    std::vector<Vector3> back, front;
    for (const Vector2& point : outline) {
        back.push_back(Vector3(point, -0.5f) * size);
        front.push_back(Vector3(point, 0.5f) * size);
    }
    if (size.z > 0)
        return CappedSkin({back, front});
    Polyhedron decal;
    decal.AddFace(front);
    return decal;
}

std::vector<Vector2> StarOutline(int corners, float innerRadius) {
    std::vector<Vector2> outline;
    for (int i = 0; i < corners; ++i)
        outline.push_back(OnCircle(2 * Pi * i / corners) * (i % 2 ? innerRadius : 1) / 2.0f);
    return outline;
}

} // namespace

Polyhedron Polyhedron::Of(Shape shape, Fineness fineness) {
    // A shape with few sides is meant to look angular.
    const bool refined =
        fineness == Fineness::CloseUp && !shape.flat && shape.sides >= 6 && shape.is != ShapeKind::Star;
    // Doubling may pass the limit, so the count is clamped again below: 10 becomes 20, but 40
    // becomes 80 and then 64.
    shape.sides = SidesOf(shape) * (refined ? 2 : 1);
    const int sides = SidesOf(shape);
    switch (shape.is) {
    case ShapeKind::Box: return Box(shape, refined ? 3 : 1);
    // Half as many steps from pole to pole as sides around, rounded up, keep the facets about as
    // high as they are wide: 10 sides give 5 steps. A dome covers a quarter circle and takes about
    // a quarter.
    case ShapeKind::Sphere: return Lathe(Arc({}, Vector2(0.5f), 0, Pi, (sides + 1) / 2), shape);
    case ShapeKind::Dome: return Lathe(Arc({0, -0.5f}, {0.5f, 1}, Pi / 2, Pi, (sides + 3) / 4), shape);
    case ShapeKind::Cylinder: return Lathe(CylinderProfile(shape), shape);
    case ShapeKind::Cone: return Lathe({{0.5f, -0.5f}, {0, 0.5f}}, shape);
    case ShapeKind::Ring: return Lathe(RingProfile(shape, refined ? 8 : 4), shape);
    case ShapeKind::Lathe: return Lathe(shape.points, shape);
    case ShapeKind::Prism: return Prism(shape.points, shape.size);
    case ShapeKind::Disc: return Prism(StarOutline(sides, 1), shape.size);
    case ShapeKind::Star: return Prism(StarOutline(2 * sides, shape.taper), shape.size);
    }
    return {};
}

void Polyhedron::AddFace(const std::vector<Vector3>& points) {
    std::vector<int> face;
    for (const Vector3& point : points) {
        const auto same = [&](const Vector3& corner) { return glm::distance(corner, point) < WeldDistance; };
        const auto index = static_cast<std::size_t>(std::ranges::find_if(corners, same) - corners.begin());
        if (index == corners.size())
            corners.push_back(point);
        // A corner counts once in a face, so a quad with two merged corners becomes a triangle.
        if (std::ranges::find(face, static_cast<int>(index)) == face.end())
            face.push_back(static_cast<int>(index));
    }
    if (face.size() >= 3)
        faces.push_back(std::move(face));
}

void Polyhedron::Transform(const Matrix4& matrix) {
    for (Vector3& corner : corners)
        corner = matrix * Vector4(corner, 1);
    // A reflection turns the corner order inside out; reversing it keeps the normals pointing
    // outwards.
    if (glm::determinant(matrix) < 0)
        for (std::vector<int>& face : faces)
            std::ranges::reverse(face);
}

Vector3 Polyhedron::AreaNormal(std::size_t face) const {
    const std::vector<int>& loop = faces[face];
    Vector3 sum;
    // Sums a fan from the first corner. Where a concave outline makes the fan overlap, the
    // opposite signs cancel. A unit square gives 1 + 1 = 2.
    for (std::size_t i = 2; i < loop.size(); ++i)
        sum += glm::cross(corners[loop[i - 1]] - corners[loop[0]], corners[loop[i]] - corners[loop[0]]);
    return sum;
}

std::vector<std::array<int, 3>> Polyhedron::Triangulate(std::size_t face) const {
    const Vector3 normal = AreaNormal(face);
    const auto turnsOutwards = [&](int a, int b, int c) {
        const Vector3& origin = corners[faces[face][a]];
        // Zero counts as outwards, so a corner on a straight line can still be clipped.
        return glm::dot(glm::cross(corners[faces[face][b]] - origin, corners[faces[face][c]] - origin), normal) >= 0;
    };
    std::vector<int> left(faces[face].size());
    std::iota(left.begin(), left.end(), 0);

    // Clips ears. An outline that crosses itself runs out of them, and keeps what it has by then.
    std::vector<std::array<int, 3>> triangles;
    for (std::size_t tip = 0; left.size() >= 3 && tip < left.size();) {
        const int a = left[(tip + left.size() - 1) % left.size()], b = left[tip], c = left[(tip + 1) % left.size()];
        const auto inside = [&](int p) {
            return p != a && p != b && p != c && turnsOutwards(a, b, p) && turnsOutwards(b, c, p) &&
                   turnsOutwards(c, a, p);
        };
        // An ear must turn outwards and have no other remaining corner in it or on its border. The
        // last three corners are taken without a test.
        if (left.size() > 3 && (!turnsOutwards(a, b, c) || std::ranges::any_of(left, inside))) {
            ++tip;
            continue;
        }
        triangles.push_back({a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
        // Removing a corner changes both its neighbours, so the search starts over. Five corners
        // that all clip give three triangles.
        tip = 0;
    }
    return triangles;
}

} // namespace Stonefray
