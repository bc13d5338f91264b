#pragma once

#include "engine/core/Asset.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>

namespace Stonefray {

/// A picture that is drawn afresh, into the shared atlas, for each size at which it is shown. Its path is one of:
/// - "Icons/Coin" for content/sprites/Icons/Coin.svg, or else for the template Portraits/Icons/Coin, which holds
///   models and the camera that sees them;
/// - "emoji:🦊".
class Sprite : public Asset {
public:
    using Painter = std::function<Bitmap(Vector2Int pixels)>;

    /// Logs an error and gives none if there is no such sprite.
    static Sprite* Load(std::string_view path);
    /// From the bytes of a PNG or JPEG file; none if they are neither.
    static std::unique_ptr<Sprite> Decode(std::string_view bytes);
    /// The loader behind Resources.
    static std::unique_ptr<Sprite> Read(std::string_view path);

    Sprite(Vector2 size, Painter painter, Vector4 border = {});

    /// Its natural size, in canvas units.
    Vector2 Size() const { return m_Size; }
    /// The margins that keep their size when it is stretched: left, bottom, right and top, in the units of Size().
    Vector4 Border() const { return m_Border; }

    /// A copy that is sharp when the whole sprite covers that many pixels. Ask again in each frame, or whenever
    /// Atlas::Generation() has changed.
    TextureRegion Region(Vector2 pixels);
    /// A texture of its own, which repeats.
    Texture& Tile();

private:
    struct Copy {
        Vector2Int pixels;
        TextureRegion region;
    };

    Vector2 m_Size;
    Vector4 m_Border;
    Painter m_Painter;
    std::vector<Copy> m_Copies;
    std::unique_ptr<Texture> m_Tile;

    DESCRIBE(Sprite, Asset);
};

} // namespace Stonefray
