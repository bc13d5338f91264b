#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace Stonefray {

class ScrollBar;

/// Shows part of a larger content rectangle, which the player drags, flings and turns the wheel on. It does not cut
/// the content off: that takes a Mask.
///
/// A normalised position is 0 at the content's left or bottom edge and 1 at its right or top edge.
class ScrollView : public UIComponent, public IDragHandler, public IScrollHandler, public ILayoutController {
public:
    /// What happens at the content's edges.
    enum class MovementType { Unrestricted, Elastic, Clamped };
    DESCRIBE_NESTED_ENUM(MovementType, Unrestricted, Elastic, Clamped);
    /// The last needs the viewport and the bars to be children of the scroll view.
    enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };
    DESCRIBE_NESTED_ENUM(ScrollbarVisibility, Permanent, AutoHide, AutoHideAndExpandViewport);

    /// Raised with the normalised position, at most once a frame.
    AuthoredEvent& OnValueChanged() { return m_OnValueChanged; }

    RectTransform* Content() const { return m_Content; }
    void SetContent(RectTransform* content) { m_Content = content; }
    RectTransform& Viewport() const { return m_Viewport ? *m_Viewport : Rectangle(); }
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool allowed) { m_Horizontal = allowed; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool allowed) { m_Vertical = allowed; }
    Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }

    Vector2 NormalizedPosition();
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOn(AxisX, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOn(AxisY, value); }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnFieldWritten() override { Layout::MarkDirty(Owner()); }

    void OnPotentialDrag(const PointerEvent& event) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void ArrangeChildren(Axis axis) override;

private:
    struct Bar {
        ScrollBar* widget;
        ScrollbarVisibility visibility;
        float spacing;
    };

    bool Allows(Axis axis) const { return axis == AxisX ? m_Horizontal : m_Vertical; }
    Vector2 ContentPosition() const { return m_Content->Owner().LocalPosition(); }
    void SetContentLocalPosition(Vector2 position);
    void SetNormalizedPositionOn(Axis axis, float value);
    void UpdateBounds();
    /// What would bring the content back into the view after it had moved by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    /// Returns the offset that it was left with.
    Vector2 Coast(Vector2 offset, float elapsed);
    void UpdatePrevData();

    Bar BarOn(Axis axis) const;
    bool NeedsScrolling(Axis axis) const;
    /// Whether the bar that scrolls this axis takes its room from the view.
    bool BarResizesView(Axis axis) const;
    /// What that bar takes, across its axis, as things stand.
    float RoomTakenByBar(Axis axis) const;
    void FitViewToBars();
    void ShortenBars();
    void UpdateScrollbars(Vector2 offset);
    void UpdateScrollbarVisibility();

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    /// The time that springing back takes.
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    /// The part of the speed that is left after a second.
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1;
    Ref<ScrollBar> m_HorizontalScrollbar, m_VerticalScrollbar;
    ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float m_HorizontalScrollbarSpacing = 0, m_VerticalScrollbarSpacing = 0;
    AuthoredEvent m_OnValueChanged;

    /// In the view's own space. A content that is smaller than the view is padded to its size.
    Rect m_ViewBounds, m_ContentBounds;
    Vector2 m_Velocity;
    /// The finger that drags, if one does.
    std::optional<int> m_Dragging;
    Vector2 m_PointerStartLocalCursor, m_ContentStartPosition;
    bool m_HasRebuiltLayout = false;
    Vector2 m_PrevPosition;
    Rect m_PrevViewBounds, m_PrevContentBounds;

    DESCRIBE(ScrollView, UIComponent, m_Content, m_Viewport, m_Horizontal, m_Vertical, m_MovementType, m_Elasticity,
             m_Inertia, m_DecelerationRate, m_ScrollSensitivity, m_HorizontalScrollbar, m_VerticalScrollbar,
             m_HorizontalScrollbarVisibility, m_VerticalScrollbarVisibility, m_HorizontalScrollbarSpacing,
             m_VerticalScrollbarSpacing, m_OnValueChanged, StopMovement, HorizontalNormalizedPosition,
             SetHorizontalNormalizedPosition, VerticalNormalizedPosition, SetVerticalNormalizedPosition);
};

} // namespace Stonefray
