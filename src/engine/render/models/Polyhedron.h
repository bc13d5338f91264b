#pragma once

#include "engine/render/models/Shape.h"

#include <array>
#include <vector>

namespace Stonefray {

/// A surface of flat faces that share their corners.
struct Polyhedron {
    /// The shape about its own centre, before it is placed.
    static Polyhedron Of(Shape shape, Fineness fineness);

    /// Corners go round so that the cross product of successive edges points outwards. Corners that coincide are
    /// merged, and a face that is left with fewer than three is dropped.
    void AddFace(const std::vector<Vector3>& points);
    void Transform(const Matrix4& matrix);

    /// Points outwards, and is as long as twice the face's area.
    Vector3 AreaNormal(std::size_t face) const;
    /// Places in the face's own list of corners. The face may be concave.
    std::vector<std::array<int, 3>> Triangulate(std::size_t face) const;

    std::vector<Vector3> corners;
    std::vector<std::vector<int>> faces;
};

} // namespace Stonefray
