#pragma once

#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"

namespace Stonefray {

/// A picture that triangles can be drawn with. Its coordinates run from (0, 0) at the bottom left to (1, 1).
/// It needs no display: the graphics device copies what has changed when it next draws with it.
class Texture : public Object {
public:
    enum class Wrap { Clamp, Repeat };

    /// Rows counted from the bottom, `end` excluded.
    struct Rows {
        int begin = 0, end = 0;
    };

    /// A clear texture, for a camera to draw into or to be written piece by piece.
    explicit Texture(Vector2Int size) : m_Size(size) {}
    explicit Texture(const Bitmap& picture, Wrap wrap = Wrap::Clamp);

    Vector2Int Size() const { return m_Size; }
    Wrap Wrapping() const { return m_Wrap; }

    /// Copies a picture in, with its bottom left corner at a pixel. It must fit.
    void Write(Vector2Int corner, const Bitmap& picture);

    /// Bottom row first; empty if nothing was ever written.
    const std::vector<Color32>& Pixels() const { return m_Pixels; }
    /// The rows written since the last call.
    Rows TakeChanges();

private:
    Vector2Int m_Size;
    Wrap m_Wrap = Wrap::Clamp;
    std::vector<Color32> m_Pixels;
    Rows m_Changed;
};

/// A part of a texture.
struct TextureRegion {
    Ref<Texture> texture;
    Rect uv{0, 0, 1, 1};
};

} // namespace Stonefray
