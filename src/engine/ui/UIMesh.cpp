/*
 * Collects coloured, textured triangles and hands them to a draw list. The mesh is a row of parts,
 * one for each run of a texture, and vertices and indices are appended to the last part. Indices
 * count from their part's first vertex, so a triangle must be added before SetTexture begins
 * another part. AddClipped copies another mesh, cutting each triangle by the given sides.
 */
#include "engine/ui/UIMesh.h"

#include <algorithm>

namespace Stonefray {
namespace {

Vertex Between(Vertex from, const Vertex& to, float t) {
    // The cast truncates, so the half makes it round: halfway from 0 to 255 is 127.5 and becomes
    // 128.
    const auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(Lerp<float>(a, b, t) + 0.5f);
    };
    from.position = Lerp<Vector3>(from.position, to.position, t);
    from.uv = Lerp<Vector2>(from.uv, to.uv, t);
    from.color = {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g), mix(from.color.b, to.color.b),
                  mix(from.color.a, to.color.a)};
    return from;
}

/// Cuts off what a convex polygon has outside one side.
void Cut(std::vector<Vertex>& polygon, const HalfPlane& side, std::vector<Vertex>& scratch) {
    // An empty polygon passes as well, so once everything is cut off the remaining sides do
    // nothing.
    if (std::ranges::all_of(polygon, [&](const Vertex& vertex) { return side.Depth(vertex.position) >= 0; }))
        return;
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        // Depths of 3 and -1 put the cut at 3 / (3 + 1), three quarters of the way to the outer
        // vertex.
        const float fromDepth = side.Depth(from.position);
        const float toDepth = side.Depth(to.position);
        if (fromDepth >= 0)
            scratch.push_back(from);
        // Always from the inner end, so that two triangles cut their shared edge at the very same point.
        if (fromDepth >= 0 && toDepth < 0)
            scratch.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        else if (fromDepth < 0 && toDepth >= 0)
            scratch.push_back(Between(to, from, toDepth / (toDepth - fromDepth)));
    }
    polygon.swap(scratch);
}

} // namespace

void UIMesh::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Parts.clear();
}

void UIMesh::SetTexture(Ref<Texture> texture) {
    // The same texture again continues the last part, which keeps both in one draw.
    if (m_Parts.empty() || m_Parts.back().texture.Id() != texture.Id())
        m_Parts.push_back({texture, static_cast<std::uint32_t>(m_Vertices.size()), 0,
                           static_cast<std::uint32_t>(m_Indices.size()), 0});
}

std::uint32_t UIMesh::Add(const Vertex& vertex) {
    // Without a texture set, the vertices go into a part that has none.
    if (m_Parts.empty())
        SetTexture(nullptr);
    m_Vertices.push_back(vertex);
    return m_Parts.back().vertexCount++;
}

std::uint32_t UIMesh::AddVertex(Vector2 position, Vector2 uv, Color32 colour) {
    return Add({Vector3(position, 0), uv, colour});
}

void UIMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m_Indices.insert(m_Indices.end(), {a, b, c});
    m_Parts.back().indexCount += 3;
}

void UIMesh::AddQuad(const Rect& rect, const TextureRegion& region, Color32 colour) {
    if (rect.width <= 0 || rect.height <= 0)
        return;
    SetTexture(region.texture);
    const std::array<Vector2, 4> corners = Corners(rect);
    const std::array<Vector2, 4> uvs = Corners(region.uv);
    // Read after SetTexture, which may have begun a part whose numbering starts from 0.
    const std::uint32_t first = m_Parts.back().vertexCount;
    for (std::size_t i = 0; i < corners.size(); ++i)
        AddVertex(corners[i], uvs[i], colour);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void UIMesh::AddClipped(const UIMesh& mesh, std::span<const HalfPlane> sides) {
    std::vector<Vertex> polygon;
    std::vector<Vertex> scratch;
    for (const Part& part : mesh.m_Parts) {
        SetTexture(part.texture);
        // The source's indices are relative to its part, too.
        const Vertex* vertices = mesh.m_Vertices.data() + part.firstVertex;
        for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
            polygon = {vertices[mesh.m_Indices[i]], vertices[mesh.m_Indices[i + 1]], vertices[mesh.m_Indices[i + 2]]};
            for (const HalfPlane& side : sides)
                Cut(polygon, side, scratch);
            // What is left is convex, so a fan from its first vertex fills it: vertices 10 to 13
            // give the triangles 10, 11, 12 and 10, 12, 13. A polygon that was cut away adds
            // nothing.
            const std::uint32_t first = m_Parts.back().vertexCount;
            for (const Vertex& vertex : polygon)
                if (const std::uint32_t number = Add(vertex); number >= first + 2)
                    AddTriangle(first, number - 1, number);
        }
    }
}

Rect UIMesh::Bounds() const {
    if (m_Vertices.empty())
        return {};
    Vector2 min = m_Vertices.front().position;
    Vector2 max = min;
    for (const Vertex& vertex : m_Vertices) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    return RectBetween(min, max);
}

// A part can be without triangles, when a texture was set and nothing drawn with it or all of it
// was clipped. Such parts are passed over.
void UIMesh::AppendTo(DrawList& list, DrawMode mode) const {
    for (const Part& part : m_Parts)
        if (part.indexCount > 0)
            list.Add({.texture = part.texture, .mode = mode}, Vertices().subspan(part.firstVertex, part.vertexCount),
                     Indices().subspan(part.firstIndex, part.indexCount));
}

} // namespace Stonefray
