#pragma once

#include "engine/ui/Graphic.h"

namespace Stonefray {

class Camera;
class Sprite;

/// A whole texture: one given by code, what a camera has rendered, or a sprite that repeats. It takes a draw call of
/// its own.
class RawImage : public Graphic {
public:
    Texture* GetTexture() const;
    void SetTexture(Texture* texture) { m_Texture = texture; }
    Rect UvRect() const { return m_UvRect; }
    void SetUvRect(Rect uv);
    /// Slides the picture, by fractions of the texture.
    Vector2 TextureOffset() const { return m_TextureOffset; }
    void SetTextureOffset(Vector2 offset);

protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect, float density) override;
    bool IsMeshOutdated() override;
    /// The part of the texture that covers the rectangle.
    Rect ShownUv(const Rect& rect) const;

private:
    Ref<Sprite> m_Sprite;
    Ref<Camera> m_Camera;
    Ref<Texture> m_Texture;
    Rect m_UvRect{0, 0, 1, 1};
    /// Repeats the sprite at its own size, instead of stretching it.
    bool m_Tiled = false;

    Vector2 m_TextureOffset;
    ObjectId m_ShownTexture = 0;

    DESCRIBE(RawImage, Graphic, m_Sprite, m_Camera, m_Texture, m_UvRect, m_Tiled);
};

} // namespace Stonefray
