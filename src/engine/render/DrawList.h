#pragma once

#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Stonefray {

/// Plain numbers that turn into a maths vector and back. The maths library's vectors are built here to start at
/// zero, which gives them copy constructors of their own; a vertex holds these instead, so that the tens of thousands
/// copied every frame are copied as bytes.
struct Float2 {
    float x = 0, y = 0;

    Float2() = default;
    constexpr Float2(float x, float y) : x(x), y(y) {}
    constexpr Float2(const Vector2& v) : x(v.x), y(v.y) {}
    constexpr operator Vector2() const { return {x, y}; }
};

struct Float3 {
    float x = 0, y = 0, z = 0;

    Float3() = default;
    constexpr Float3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Float3(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    constexpr operator Vector3() const { return {x, y, z}; }
    /// Where it falls on the screen, in the overlay.
    constexpr operator Vector2() const { return {x, y}; }
};

struct Vertex {
    Float3 position;
    Float2 uv;
    /// Multiplies the texture; not itself multiplied by its alpha.
    Color32 color{255, 255, 255, 255};
    /// 255 draws in grey.
    std::uint8_t desaturate = 0;
    /// 255 adds to what is behind instead of covering it.
    std::uint8_t additive = 0;
    /// How squarely a model's surface faces the light.
    std::uint8_t light = 0;
};
static_assert(std::is_trivially_copyable_v<Vertex>);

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

    std::span<const Vertex> Vertices() const { return m_Vertices.Items(); }
    std::span<const std::uint32_t> Indices() const { return m_Indices.Items(); }
    std::span<const Batch> Batches() const { return m_Batches; }

private:
    /// Keeps its room when cleared, and hands out room that the caller fills. A list is refilled every frame with
    /// tens of thousands of vertices, which this lets the caller copy in bulk; a vector's own insert builds them one
    /// by one, since their defaults make them non-trivial to it, and its resize clears indices about to be written.
    template <class Item>
    class Buffer {
    public:
        std::span<const Item> Items() const { return {m_Room.data(), m_Size}; }
        std::size_t Size() const { return m_Size; }
        Item* Extend(std::size_t count) {
            if (m_Size + count > m_Room.size())
                m_Room.resize(std::max(m_Size + count, m_Room.size() * 2));
            return m_Room.data() + std::exchange(m_Size, m_Size + count);
        }
        void Clear() { m_Size = 0; }

    private:
        std::vector<Item> m_Room;
        std::size_t m_Size = 0;
    };

    /// Makes room for indices in a batch with this state.
    std::uint32_t* Extend(const DrawState& state, std::size_t indexCount);
    std::uint32_t AddVertices(std::span<const Vertex> vertices);

    Buffer<Vertex> m_Vertices;
    Buffer<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
};

} // namespace Stonefray
