#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/models/Model.h"

namespace Stonefray {

/// Draws a model at its object. None of its settings costs a draw call, unless it is made see-through.
class ModelRenderer : public Renderer {
public:
    /// Writes one setting of every piece under an object, shown or not:
    /// `ModelRenderer::SetAll(unit, &ModelRenderer::m_TeamColor, red)`.
    template <class Value, class Declarer>
    static void SetAll(const GameObject& root, Value Declarer::*setting, const std::type_identity_t<Value>& value) {
        for (ModelRenderer* piece : PiecesOf(root))
            piece->*setting = value;
    }

    bool IsOpaque() const override { return m_Color.a >= 1; }
    void Paint(const View& view, DrawList& triangles, DrawList& outlines) override;

    ModelRef m_Model;
    /// For the shapes marked `team`; the player's own blue unless set.
    Color m_TeamColor{0x3f / 255.0f, 0xa2 / 255.0f, 1};
    /// Covers the model as far as its alpha says. Unlike the colour, this can brighten it.
    Color m_Flash = Color::Clear();
    /// Choose among the shapes that name `stages` or a `tile`: a block's damage, and its variant.
    int m_Stage = 0;
    Vector2Int m_Tile{0, 0};

private:
    struct LastPainting;

    static std::vector<ModelRenderer*> PiecesOf(const GameObject& root);

    std::shared_ptr<LastPainting> m_Last;

    DESCRIBE(ModelRenderer, Renderer, m_Model, m_TeamColor, m_Flash, m_Stage, m_Tile);
};

} // namespace Stonefray
