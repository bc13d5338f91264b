#pragma once

#include "engine/render/models/Shape.h"

#include <span>

namespace Stonefray {

/// A list of shapes made ready for drawing. It knows which faces meet at each edge, so that the painter can leave out
/// the faces that look away and draw a line wherever they meet the others.
class Mesh {
public:
    struct Point {
        Vector3 position;
        Vector3 normal;
        /// From 0 at the lowest point of its shape to 1 at the highest.
        float height;
    };
    struct Face {
        /// Positive on the outside.
        Vector4 plane;
        int firstIndex;
        int indexCount;
    };
    /// Runs the way that `face` goes round. The rim of a decal has no other face.
    struct Edge {
        int from, to;
        int face;
        int otherFace = -1;
    };
    /// One shape with all its copies.
    struct Part {
        Shape shape;
        std::vector<Point> points;
        std::vector<int> indices;
        std::vector<Face> faces;
        std::vector<Edge> edges;
    };

    Mesh(std::span<const Shape> shapes, Fineness fineness);

    std::span<const Part> Parts() const { return m_Parts; }
    /// The corners of the box around it.
    Vector3 Min() const { return m_Min; }
    Vector3 Max() const { return m_Max; }

private:
    std::vector<Part> m_Parts;
    Vector3 m_Min, m_Max;
};

} // namespace Stonefray
