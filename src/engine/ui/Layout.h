#pragma once

// Automatic layout. Widths are settled first and heights second, because text grows taller as it gets narrower.
// Whatever changes marks its object, and what is marked is laid out once, before the frame is drawn.

#include "engine/ui/RectTransform.h"

namespace Stonefray {

/// The room that something asks for along one axis.
struct LayoutSize {
    std::optional<float> min;
    std::optional<float> preferred;
    /// Its share of what is left over.
    std::optional<float> flexible;
};

/// A component that knows how large its object's content is.
class ILayoutContent {
public:
    virtual LayoutSize MeasureContent(Axis axis) = 0;

protected:
    ~ILayoutContent() = default;
};

/// A component that sizes its own object or places its children.
class ILayoutController {
public:
    virtual void SizeSelf(Axis axis) {}
    virtual void ArrangeChildren(Axis axis) {}

protected:
    ~ILayoutController() = default;
};

namespace Layout {

void MarkDirty(GameObject& object);
/// Lays out an object and all below it at once.
void Rebuild(GameObject& object);
/// Lays out everything that is marked. The engine does this every frame.
void Flush();

/// What an object's LayoutElement asks for.
LayoutSize Request(const GameObject& object, Axis axis);
/// The same, completed by what its content needs.
LayoutSize Measure(const GameObject& object, Axis axis);

} // namespace Layout

/// Overrides what a layout group would give its object.
class LayoutElement : public UIComponent {
public:
    virtual LayoutSize Request(Axis axis) const;
    bool IsIgnored() const { return m_Ignore; }

    void OnEnable() override { Layout::MarkDirty(Owner()); }
    void OnDisable() override { Layout::MarkDirty(Owner()); }
    void OnFieldWritten() override { Layout::MarkDirty(Owner()); }

private:
    std::optional<float> m_FlexibleWidth, m_FlexibleHeight;
    std::optional<float> m_MinWidth, m_MinHeight;
    std::optional<float> m_PreferredWidth, m_PreferredHeight;
    /// Leaves the object to its own anchors.
    bool m_Ignore = false;

    DESCRIBE(LayoutElement, UIComponent, m_FlexibleWidth, m_FlexibleHeight, m_MinWidth, m_MinHeight, m_PreferredWidth,
             m_PreferredHeight, m_Ignore);
};

/// Makes its object as large as its text or its layout group needs. It grows away from its pivot.
class SizeFitter final : public UIComponent, public ILayoutController {
public:
    enum class Fit { Width, Height, Both };
    DESCRIBE_NESTED_ENUM(Fit, Width, Height, Both);

    bool Fits(Axis axis) const { return m_Fit == Fit::Both || m_Fit == (axis == AxisX ? Fit::Width : Fit::Height); }

    float FittedSize(Axis axis) const;

    void SizeSelf(Axis axis) override;
    void OnEnable() override { Layout::MarkDirty(Owner()); }

private:
    Fit m_Fit = Fit::Height;
    /// 0 is no limit.
    Vector2 m_MaxSize;

    DESCRIBE(SizeFitter, UIComponent, m_Fit, m_MaxSize);
};

} // namespace Stonefray
