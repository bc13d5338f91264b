#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace Stonefray {

class Image;
class Sprite;
class SpriteRenderer;

/// A set of sprites that belong together, such as the frames of one skin.
class SpriteAtlas final : public Asset {
public:
    std::vector<Ref<Sprite>> Sprites;

    DESCRIBE(SpriteAtlas, Asset, Sprites);
};

/// Shows the n-th sprite of an atlas, in order of name, so that one animation of the index serves every skin.
class SpriteReskin final : public Component {
public:
    Ref<SpriteAtlas> Atlas;
    int SpriteIndex = 0;

    void SetSpriteAtlas();
    void SetSprite();
    void Update() override;

private:
    Ref<SpriteRenderer> Renderer;
    Ref<Stonefray::Image> Image;

    std::vector<Ref<Sprite>> m_sprites;
    Ref<SpriteAtlas> m_currentAtlas;

    DESCRIBE(SpriteReskin, Component, Atlas, SpriteIndex, Renderer, Image);
};

} // namespace Stonefray
