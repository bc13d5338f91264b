/*
 * Turns each shape into one part that holds all its copies. The shape becomes a polyhedron, is
 * moved to its place, and goes copy by copy to a PartBuilder, which appends points, triangle
 * indices, planes and edges. Faces share a point where their smoothed normals nearly agree and get
 * separate points where the edge is hard. Indices and face numbers count from the start of the
 * part, so copies can follow one another in the same lists.
 */
#include "engine/render/models/Mesh.h"

#include "engine/render/models/Polyhedron.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>
#include <map>

namespace Stonefray {
namespace {

/// Faces that meet at less than about 62 degrees shade as one curved surface: enough for a bevel or a hexagon.
constexpr float SmoothCosine = 0.47f;
constexpr int MaxCopies = 256;

// The matrix on the right acts first, so a shape turns about its own centre before it is moved.
Matrix4 Placement(Vector3 position, Vector3 degrees) {
    return glm::translate(Matrix4(1), position) * glm::mat4_cast(FromEuler(degrees));
}

/// Adds one copy of a shape to its part.
class PartBuilder {
public:
    PartBuilder(Mesh::Part& part, const Polyhedron& solid)
        : m_Part(part), m_Solid(solid), m_FacesAt(solid.corners.size()), m_PointsAt(solid.corners.size()) {
        for (std::size_t face = 0; face < solid.faces.size(); ++face) {
            m_AreaNormals.push_back(solid.AreaNormal(face));
            for (const int corner : solid.faces[face])
                m_FacesAt[corner].push_back(face);
        }
        // The range is that of this one copy, so heights run from 0 to 1 within each copy and not
        // over a whole row of them.
        for (const Vector3& corner : solid.corners) {
            m_Bottom = std::min(m_Bottom, corner.y);
            m_Top = std::max(m_Top, corner.y);
        }
    }

    void AddFaces() {
        for (std::size_t face = 0; face < m_Solid.faces.size(); ++face)
            AddFace(face);
    }

private:
    Vector3 NormalOf(std::size_t face) const {
        const float length = glm::length(m_AreaNormals[face]);
        // A face without area gets a zero normal instead of a division by zero.
        return length > 0 ? m_AreaNormals[face] / length : Vector3();
    }

    void AddFace(std::size_t face) {
        const std::vector<int>& corners = m_Solid.faces[face];
        std::vector<int> points;
        for (const int corner : corners)
            points.push_back(PointFor(corner, face));

        const int firstIndex = static_cast<int>(m_Part.indices.size());
        for (const std::array<int, 3>& triangle : m_Solid.Triangulate(face))
            for (const int place : triangle)
                m_Part.indices.push_back(points[place]);

        const int faceIndex = static_cast<int>(m_Part.faces.size());
        const Vector3 normal = NormalOf(face);
        // The plane's last number is minus its distance along the normal, so a dot product with
        // (position, 1) gives the signed distance: an upward face at y = 0.5 has -0.5, and a point
        // at y = 2 gives 1.5.
        m_Part.faces.push_back({Vector4(normal, -glm::dot(normal, m_Solid.corners[corners[0]])), firstIndex,
                                static_cast<int>(m_Part.indices.size()) - firstIndex});

        for (std::size_t i = 0; i < corners.size(); ++i) {
            const std::size_t next = (i + 1) % corners.size();
            // Neighbours run along their common edge in opposite directions, so the key is sorted:
            // 3 to 7 and 7 to 3 both give (3, 7). It names corners and not points, because a hard
            // edge has separate points on either side.
            const auto [edge, isNew] = m_Edges.try_emplace(std::minmax(corners[i], corners[next]), m_Part.edges.size());
            if (isNew)
                m_Part.edges.push_back({points[i], points[next], faceIndex});
            else
                m_Part.edges[edge->second].otherFace = faceIndex;
        }
    }

    /// Weighting by area keeps a large face flat and rounds only the bevel beside it.
    Vector3 NormalAt(int corner, std::size_t face) const {
        if (m_Part.shape.flat)
            return NormalOf(face);
        Vector3 sum;
        // A bevel at 45 degrees has a cosine of 0.71 and joins in; the next side of a box, at 90
        // degrees, has 0 and stays out.
        for (const std::size_t neighbour : m_FacesAt[corner])
            if (glm::dot(NormalOf(neighbour), NormalOf(face)) > SmoothCosine)
                sum += m_AreaNormals[neighbour];
        return glm::length(sum) > 0 ? glm::normalize(sum) : sum;
    }

    int PointFor(int corner, std::size_t face) {
        const Vector3 normal = NormalAt(corner, face);
        // Reuses a point whose normal is within about 6 degrees, so a smooth surface shares its
        // vertices.
        for (const int point : m_PointsAt[corner])
            if (glm::dot(m_Part.points[point].normal, normal) > 0.995f)
                return point;
        const Vector3& position = m_Solid.corners[corner];
        m_Part.points.push_back({position, normal, InverseLerp(m_Bottom, m_Top, position.y)});
        return m_PointsAt[corner].emplace_back(static_cast<int>(m_Part.points.size()) - 1);
    }

    Mesh::Part& m_Part;
    const Polyhedron& m_Solid;
    std::vector<Vector3> m_AreaNormals;
    std::vector<std::vector<std::size_t>> m_FacesAt;
    std::vector<std::vector<int>> m_PointsAt;
    std::map<std::pair<int, int>, std::size_t> m_Edges;
    float m_Bottom = std::numeric_limits<float>::max();
    float m_Top = std::numeric_limits<float>::lowest();
};

Mesh::Part BuildPart(const Shape& shape, Fineness fineness) {
    Mesh::Part part{shape};
    Polyhedron solid = Polyhedron::Of(shape, fineness);
    solid.Transform(Placement(shape.at, shape.turn));
    for (int copy = 0; copy < std::min(shape.copies, MaxCopies); ++copy) {
        // A new builder for each solid keeps edges and points from being joined between copies,
        // even where they touch.
        PartBuilder(part, solid).AddFaces();
        if (shape.mirror) {
            Polyhedron reflection = solid;
            reflection.Transform(glm::scale(Matrix4(1), {-1, 1, 1}));
            PartBuilder(part, reflection).AddFaces();
        }
        // Moves on from the last copy, so steps add up: without spin, a step of 2 in x puts three
        // copies at offsets 0, 2 and 4.
        solid.Transform(Placement(shape.step, shape.spin));
    }
    return part;
}

} // namespace

Mesh::Mesh(std::span<const Shape> shapes, Fineness fineness) {
    for (const Shape& shape : shapes)
        for (const Point& point : m_Parts.emplace_back(BuildPart(shape, fineness)).points) {
            m_Min = glm::min(m_Min, point.position);
            m_Max = glm::max(m_Max, point.position);
        }
}

} // namespace Stonefray
