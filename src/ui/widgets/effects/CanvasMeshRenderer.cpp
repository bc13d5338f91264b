/*
 * Flattens a model into coloured triangles for a canvas by rotating its points and dropping z.
 * Outlines go in first and the faces follow from back to front, so that later triangles cover
 * earlier ones. The rotation is baked into the vertices while scale and position are applied by
 * PlaceMesh, so only turning the object calls for a rebuild. BuildMesh uses the rotation that
 * IsMeshOutdated last stored, not the object's current one.
 */
#include "ui/widgets/effects/CanvasMeshRenderer.h"

#include "engine/render/Atlas.h"
#include "engine/render/Lighting.h"
#include "engine/render/models/Mesh.h"

#include <algorithm>

namespace Stonefray {
namespace {

constexpr Color OutlineColour{0x1b / 255.0f, 0x17 / 255.0f, 0x33 / 255.0f};
/// In the model's units.
constexpr float OutlineWidth = 0.03f;

// Borrows its part and indices from the mesh, so it must not outlive it.
struct Face {
    const Mesh::Part* part;
    std::span<const int> indices;
    Color colour;
    /// Of its farthest corner, so that a large face goes under the small ones that lie on it.
    float depth = std::numeric_limits<float>::lowest();
};

/// The light is at the upper left, as it is for the cameras.
Color ToneOf(Vector3 normal) {
    const Lighting lighting;
    const float light = glm::dot(normal, Normalised({-0.5f, 0.7f, -0.5f}));
    // Three flat bands without blending. A normal of (0, 0, -1), towards the viewer, gives about
    // 0.5 and the sky tone; (0.6, 0, -0.8) gives about 0.1 and the equator; (1, 0, 0) gives about
    // -0.5 and the ground.
    return light > 0.4f ? lighting.sky : light > -0.05f ? lighting.equator : lighting.ground;
}

std::vector<Face> FacesBackToFront(const Mesh& model, Quaternion rotation) {
    std::vector<Face> faces;
    for (const Mesh::Part& part : model.Parts())
        for (const Mesh::Face& face : part.faces) {
            const Vector3 normal = rotation * Normalised(face.plane);
            // The view runs along positive z, so such a face is turned away or seen edge-on.
            if (normal.z >= 0)
                continue;
            Face& added =
                faces.emplace_back(Face{&part, std::span(part.indices).subspan(face.firstIndex, face.indexCount),
                                        part.shape.colour * (part.shape.glow ? Color::White() : ToneOf(normal))});
            for (const int index : added.indices)
                added.depth = std::max(added.depth, (rotation * part.points[index].position).z);
        }
    // The largest z comes first. Stability keeps faces of equal depth in the model's order, so
    // they do not swap places between rebuilds.
    std::ranges::stable_sort(faces, std::greater(), &Face::depth);
    return faces;
}

} // namespace

void CanvasMeshRenderer::SetMesh(Model* mesh) {
    m_Mesh = mesh;
    Invalidate();
}

Placement CanvasMeshRenderer::PlaceMesh(const Placement& flat) const {
    const Vector3 scale = Owner().WorldScale();
    // The rotation is left out because the vertices already contain it; adding it would turn the
    // model twice.
    return {{scale.x, 0}, {0, scale.y}, Owner().Position()};
}

bool CanvasMeshRenderer::IsMeshOutdated() {
    // Stores the new rotation while comparing, so asking again without a turn in between answers
    // false.
    return std::exchange(m_ShownRotation, Owner().Rotation()) != Owner().Rotation();
}

void CanvasMeshRenderer::BuildMesh(UIMesh& mesh, const Rect& rect, float density) {
    if (!m_Mesh)
        return;
    const TextureRegion white = Atlas::White();
    mesh.SetTexture(white.texture);
    const auto addTriangle = [&](const std::array<Vector2, 3>& corners, Color colour) {
        std::uint32_t last = 0;
        // Every vertex samples the middle of the white region, so the vertex colour alone shows.
        // Of the graphic's own colour only the tint is used, not its alpha.
        for (const Vector2& corner : corners)
            last = mesh.AddVertex(corner, white.uv.Centre(), Color32::From(colour * Colour().WithAlpha(1)));
        mesh.AddTriangle(last - 2, last - 1, last);
    };
    const auto flatten = [&](const Mesh::Part& part, int point) {
        return Vector2(m_ShownRotation * part.points[point].position);
    };

    for (const Mesh::Part& part : m_Mesh->Geometry(Fineness::CloseUp).Parts()) {
        const auto isSeen = [&](int face) {
            // A negative index means there is no face on that side. It counts as unseen, so an
            // open border is outlined too.
            return face >= 0 && (m_ShownRotation * Vector3(part.faces[face].plane)).z < 0;
        };
        for (const Mesh::Edge& edge : part.edges)
            if (part.shape.line > 0 && isSeen(edge.face) != isSeen(edge.otherFace)) {
                const Vector2 along = Normalised({flatten(part, edge.to) - flatten(part, edge.from), 0}) * OutlineWidth;
                const Vector2 side(-along.y, along.x);
                // An edge from (0, 0) to (1, 0) becomes a strip from x = -0.01 to 1.01 and y =
                // -0.03 to 0.03. The extra length closes the joints, and the faces drawn later
                // cover the inner half.
                const Vector2 from = flatten(part, edge.from) - along / 3.0f;
                const Vector2 to = flatten(part, edge.to) + along / 3.0f;
                addTriangle({from - side, from + side, to + side}, OutlineColour);
                addTriangle({from - side, to + side, to - side}, OutlineColour);
            }
    }
    for (const Face& face : FacesBackToFront(m_Mesh->Geometry(Fineness::CloseUp), m_ShownRotation))
        for (std::size_t i = 0; i + 2 < face.indices.size(); i += 3)
            addTriangle({flatten(*face.part, face.indices[i]), flatten(*face.part, face.indices[i + 1]),
                         flatten(*face.part, face.indices[i + 2])},
                        face.colour);
}

} // namespace Stonefray
