#pragma once

#include "engine/ui/Graphic.h"

namespace Stonefray {

class Sprite;

/// A wipe: it covers its rectangle with its colour as the progress goes from 0 to 1, first where its pattern is most
/// opaque. The pattern is sampled coarsely, so it should be a soft one.
class UITransitionEffect final : public Graphic {
public:
    Sprite* TransitionTexture() const;
    void SetTransitionTexture(Sprite* pattern);

protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect, float density) override;

private:
    Ref<Sprite> m_TransitionTexture;
    float m_Progress = 0;

    DESCRIBE(UITransitionEffect, Graphic, m_TransitionTexture, m_Progress);
};

/// Gives a transition one of several patterns, whenever the choice changes.
class TextureSelector final : public Component {
public:
    int SelectedTexture = 0;

    void Update() override;

private:
    Ref<UITransitionEffect> TransitionEffect;
    std::vector<Ref<Sprite>> Textures;

    int m_currentTexture = -1;

    DESCRIBE(TextureSelector, Component, TransitionEffect, Textures, SelectedTexture);
};

} // namespace Stonefray
