/*
 * Gathers triangles into flat vertex and index arrays, and cuts the indices into batches by draw
 * state. New vertices go at the end, and their indices are shifted by the position where they
 * landed. Extend then joins those indices to the last batch or starts another, so the order of
 * calls is the order of drawing.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace Stonefray {

void DrawList::Add(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    // Otherwise Extend could open a batch without indices, which would still count as a draw call.
    if (indices.empty())
        return;
    const std::uint32_t base = AddVertices(vertices);
    std::uint32_t* target = Extend(state, indices.size());
    for (const std::uint32_t index : indices)
        *target++ = base + index;
}

// Corners 0 to 3 become the triangles 0, 1, 2 and 0, 2, 3. With a base of 8, the second quad gets
// 12, 13, 14 and 12, 14, 15.
void DrawList::AddQuads(const DrawState& state, std::span<const Vertex> corners) {
    const std::size_t quadCount = corners.size() / 4;
    if (quadCount == 0)
        return;
    std::uint32_t base = AddVertices(corners);
    std::uint32_t* target = Extend(state, quadCount * 6);
    for (std::size_t quad = 0; quad < quadCount; ++quad, base += 4, target += 6) {
        target[0] = target[3] = base;
        target[1] = base + 1;
        target[2] = target[4] = base + 2;
        target[5] = base + 3;
    }
}

void DrawList::Append(const DrawList& other) {
    const std::uint32_t base = AddVertices(other.Vertices());
    for (const Batch& batch : other.m_Batches) {
        std::uint32_t* target = Extend(batch.state, batch.indexCount);
        for (const std::uint32_t index : other.Indices().subspan(batch.firstIndex, batch.indexCount))
            *target++ = base + index;
    }
}

void DrawList::Clear() {
    m_Vertices.Clear();
    m_Indices.Clear();
    m_Batches.clear();
}

// Compares only with the last batch, since joining an earlier one would change the drawing order.
// Fill the returned room before extending again, which may move it.
std::uint32_t* DrawList::Extend(const DrawState& state, std::size_t indexCount) {
    const auto continues = [&](const DrawState& last) {
        return last.texture.Id() == state.texture.Id() && last.mode == state.mode && last.scissor == state.scissor;
    };
    const std::size_t first = m_Indices.Size();
    if (m_Batches.empty() || !continues(m_Batches.back().state))
        m_Batches.push_back({state, static_cast<std::uint32_t>(first), 0});
    m_Batches.back().indexCount += static_cast<std::uint32_t>(indexCount);
    return m_Indices.Extend(indexCount);
}

std::uint32_t DrawList::AddVertices(std::span<const Vertex> vertices) {
    const auto base = static_cast<std::uint32_t>(m_Vertices.Size());
    std::ranges::copy(vertices, m_Vertices.Extend(vertices.size()));
    return base;
}

} // namespace Stonefray
