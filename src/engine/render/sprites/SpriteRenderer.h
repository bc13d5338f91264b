#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/SpriteQuad.h"

namespace Stonefray {

/// Draws a sprite in the world, centred on its object. A sprite with a border is stretched in nine slices.
class SpriteRenderer : public Renderer {
public:
    void Paint(const View& view, DrawList& triangles, DrawList& outlines) override;

    /// None is a plain rectangle.
    Ref<Sprite> m_Sprite;
    /// In the object's own units.
    Vector2 m_Size{1};
    Facing m_Facing = Facing::Own;
    /// How large one unit of the sprite's border is drawn.
    float m_BorderScale = 0.01f;
    bool m_Additive = false;
    /// Shows through models.
    bool m_OnTop = false;

protected:
    virtual SpriteQuad Place(const View& view) const;

    DESCRIBE(SpriteRenderer, Renderer, m_Sprite, m_Size, m_Facing, m_BorderScale, m_Additive, m_OnTop);
};

/// A soft patch that stays on the ground under its object, falls away from the light, and shrinks as the object rises.
class BlobShadow : public SpriteRenderer {
public:
    BlobShadow() { m_SortingOrder = -10; }

    /// The height of the ground in the world.
    float m_Ground = 0;
    /// Right and up, as the camera sees the ground.
    Vector2 m_Offset{0.05f, -0.04f};

private:
    SpriteQuad Place(const View& view) const override;

    DESCRIBE(BlobShadow, SpriteRenderer, m_Ground, m_Offset);
};

} // namespace Stonefray
