#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Geometry.h"

namespace Stonefray {

/// The flat triangles of one graphic, in the order in which they are drawn.
class UIMesh {
public:
    /// A run of triangles with one texture. Its indices count from its first vertex.
    struct Part {
        Ref<Texture> texture;
        std::uint32_t firstVertex = 0, vertexCount = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    void Clear();
    /// Vertices that are added from now on use this texture, and are numbered from 0 if it is a change.
    void SetTexture(Ref<Texture> texture);
    /// Returns its number.
    std::uint32_t AddVertex(Vector2 position, Vector2 uv, Color32 colour);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(const Rect& rect, const TextureRegion& region, Color32 colour);
    /// Adds as much of another mesh as lies inside all of `sides`.
    void AddClipped(const UIMesh& mesh, std::span<const HalfPlane> sides);

    std::span<const Part> Parts() const { return m_Parts; }
    std::span<Vertex> Vertices() { return m_Vertices; }
    std::span<const Vertex> Vertices() const { return m_Vertices; }
    std::span<const std::uint32_t> Indices() const { return m_Indices; }
    /// Has no area if the mesh is empty.
    Rect Bounds() const;

    void AppendTo(DrawList& list, DrawMode mode) const;

private:
    std::uint32_t Add(const Vertex& vertex);

    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Part> m_Parts;
};

} // namespace Stonefray
