#pragma once

// Small components that each keep one thing about a size or an order as the template wants it.

#include "engine/ui/Layout.h"

namespace Stonefray {

/// Gives one rectangle the width or the height of another.
class RectTransformFollower final : public Component {
public:
    void LateUpdate() override;

private:
    Ref<RectTransform> Source, Dest;
    bool Width = false, Height = false;

    DESCRIBE(RectTransformFollower, Component, Source, Dest, Width, Height);
};

class DockToFill final : public UIComponent {
public:
    void Awake() override;

    DESCRIBE(DockToFill, UIComponent);
};

/// Keeps its object above its siblings.
class ForceToTop final : public Component {
public:
    void Update() override;

    DESCRIBE(ForceToTop, Component);
};

class SetSiblingOrder final : public Component {
public:
    void Awake() override { Update(); }
    void Update() override;

private:
    int index = 0;

    DESCRIBE(SetSiblingOrder, Component, index);
};

/// Asks a layout for the height of its tallest child.
class LayoutElementPreferredSize final : public LayoutElement {
public:
    LayoutSize Request(Axis axis) const override;
    void Update() override;

private:
    float m_tallestChild = 0;

    DESCRIBE(LayoutElementPreferredSize, LayoutElement);
};

} // namespace Stonefray
