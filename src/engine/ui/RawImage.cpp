/*
 * Draws one texture on one quad, and rebuilds the quad when the texture coordinates or the texture
 * itself change.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace Stonefray {

Texture* RawImage::GetTexture() const {
    // A texture set by code wins over the camera, and the camera over the sprite.
    if (m_Texture)
        return m_Texture;
    if (m_Camera)
        return m_Camera->Picture();
    return m_Sprite ? &m_Sprite->Tile() : nullptr;
}

void RawImage::SetUvRect(Rect uv) {
    m_UvRect = uv;
    Invalidate();
}

void RawImage::SetTextureOffset(Vector2 offset) {
    m_TextureOffset = offset;
    Invalidate();
}

Rect RawImage::ShownUv(const Rect& rect) const {
    // Only the fraction of the offset counts, so 2.25 slides the picture by 0.25.
    const Vector2 corner = m_UvRect.Min() + glm::fract(m_TextureOffset);
    return RectBetween(corner, corner + (m_Tiled && m_Sprite ? rect.Size() / m_Sprite->Size() : m_UvRect.Size()));
}

bool RawImage::IsMeshOutdated() {
    // The camera's picture can change without a setter being called, so the texture's identity is
    // compared with the last one shown.
    const ObjectId texture = Ref<Texture>(GetTexture()).Id();
    return std::exchange(m_ShownTexture, texture) != texture;
}

void RawImage::BuildMesh(UIMesh& mesh, const Rect& rect, float density) {
    if (Texture* texture = GetTexture())
        mesh.AddQuad(rect, {texture, ShownUv(rect)}, OpaqueColour());
}

} // namespace Stonefray
