#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <optional>
#include <span>

namespace Stonefray {

struct Vertex {
    Vector3 position;
    Vector2 uv;
    /// Multiplies the texture; not itself multiplied by its alpha.
    Color32 color{255, 255, 255, 255};
    /// 255 draws in grey.
    std::uint8_t desaturate = 0;
    /// 255 adds to what is behind instead of covering it.
    std::uint8_t additive = 0;
    /// How squarely a model's surface faces the light.
    std::uint8_t light = 0;
};

enum class DrawMode {
    /// Textured and blended, over everything drawn before: the UI, and health bars in the world.
    OnTop,
    /// The same, but hidden behind models.
    InScene,
    /// The three ways of drawing a model: opaque, see-through, and the line around an opaque one.
    Solid,
    Ghost,
    Outline,
};

/// What triangles must have in common to share a draw call.
struct DrawState {
    /// None is plain white.
    Ref<Texture> texture;
    /// In pixels of the target, y up.
    std::optional<Rect> scissor;
    DrawMode mode = DrawMode::OnTop;
};

/// Triangles in the order in which they are drawn; neighbours with equal states share a draw call. Both sides of a
/// triangle show. Positions are screen pixels with y up in the overlay, and world space under a camera.
class DrawList {
public:
    struct Batch {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// `indices` count from the first of these `vertices`.
    void Add(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// Every four vertices are the corners of a quad, in order around it.
    void AddQuads(const DrawState& state, std::span<const Vertex> corners);
    void Append(const DrawList& other);
    void Clear();

    std::span<const Vertex> Vertices() const { return m_Vertices; }
    std::span<const std::uint32_t> Indices() const { return m_Indices; }
    std::span<const Batch> Batches() const { return m_Batches; }

private:
    /// Makes room for indices in a batch with this state.
    std::uint32_t* Extend(const DrawState& state, std::size_t indexCount);

    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
};

} // namespace Stonefray
