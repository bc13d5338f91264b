/*
 * Each update compares the id of the atlas with that of the one last read, rebuilds the sorted
 * list if they differ, and then hands the indexed sprite to the renderer, the image or both.
 */
#include "ui/widgets/effects/SpriteReskin.h"

#include "engine/core/Text.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Stonefray {

void SpriteReskin::SetSpriteAtlas() {
    m_currentAtlas = Atlas;
    m_sprites = Atlas ? Atlas->Sprites : std::vector<Ref<Sprite>>();
    std::erase_if(m_sprites, [](const Ref<Sprite>& sprite) { return !sprite; });
    // A path without a slash sorts by its whole text, as npos + 1 wraps to 0.
    std::ranges::stable_sort(m_sprites, {}, [](const Ref<Sprite>& sprite) {
        const std::string& path = sprite->ResourcePath();
        return Text::ToLower(path.substr(path.rfind('/') + 1));
    });
    SetSprite();
}

void SpriteReskin::SetSprite() {
    if (m_sprites.empty())
        return;
    // The clamped index is written back: with 4 sprites, 7 becomes 3.
    SpriteIndex = Clamp(SpriteIndex, 0, static_cast<int>(m_sprites.size()) - 1);
    if (Renderer)
        Renderer->m_Sprite = m_sprites[SpriteIndex];
    if (Image)
        Image->SetSprite(m_sprites[SpriteIndex]);
}

void SpriteReskin::Update() {
    if (Atlas.Id() != m_currentAtlas.Id())
        SetSpriteAtlas();
    SetSprite();
}

} // namespace Stonefray
