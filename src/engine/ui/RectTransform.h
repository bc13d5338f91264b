#pragma once

// A rectangle that follows its parent's. Two anchors, given as fractions of the parent, mark out an area; the rectangle
// is larger than that area by its size delta, and its pivot lies at the anchored position from the same point of the
// area. The pivot is the object's own origin, so moving the object and setting the anchored position are one thing.
//
// An object without one counts as filling its parent. Everything has y up.

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"

namespace Stonefray {

/// Sets the anchors and the pivot together. `Screen` covers the window, even beyond its canvas.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch,
    TopStretch,
    CentreStretch,
    BottomStretch,
    LeftStretch,
    RightStretch,
    Screen
};
DESCRIBE_ENUM(Anchor, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight, Stretch, TopStretch,
              CentreStretch, BottomStretch, LeftStretch, RightStretch, Screen);

class RectTransform final : public Component {
public:
    /// Adds one that fills the parent if the object has none.
    static RectTransform& Of(GameObject& object);
    /// That of the nearest ancestor that has one.
    RectTransform* ParentRect() const;

    /// In the object's own space.
    Rect LocalRect() const;
    Vector2 Size() const { return Current().size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These keep the anchors and the pivot's place, and a layout group respects the size that they give.
    void SetSize(Vector2 size);
    void SetSizeOn(Axis axis, float size);
    void SetWidth(float width) { SetSizeOn(AxisX, width); }
    void SetHeight(float height) { SetSizeOn(AxisY, height); }

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return Current().sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    Vector2 AnchorMin() const { return Current().anchorMin; }
    Vector2 AnchorMax() const { return Current().anchorMax; }
    Vector2 Pivot() const { return Current().pivot; }
    /// These keep the anchored position and the size delta.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 min) { SetAnchors(min, AnchorMax()); }
    void SetAnchorMax(Vector2 max) { SetAnchors(AnchorMin(), max); }
    void SetPivot(Vector2 pivot);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vector2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vector2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vector2 min, Vector2 max);
    void FillParent();

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright box around it, in pixels. In a world canvas, as the main camera sees it.
    Rect ScreenRect() const;
    /// For overlay canvases. None while it is scaled to nothing.
    std::optional<Vector2> ScreenToLocal(Vector2 pixel) const;
    bool ContainsScreenPoint(Vector2 pixel) const;

    /// The size that content or code has asked for; 0 where that is left to the layout.
    float WantedSize(Axis axis) const { return Current().wantedSize[axis]; }
    /// For layouts: changes the size but not the wanted size.
    void Resize(Axis axis, float size);
    /// For layouts: puts it at a distance from the left or the top of its parent.
    void Place(Axis axis, float start, float size);
    /// Follows the parent again, and so do all descendants.
    void RefreshTree();

    void Awake() override { Current(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnReparented(bool keptWorldPosition) override;

private:
    /// What the settings become on first use. Clones of a live object copy it.
    struct State {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, wantedSize;
        /// The point that the anchored position counts from, in the parent's space.
        Vector2 origin;
        Vector2 size;
        bool hasParent = false;
    };

    State& Current() const;
    State StateFromSettings() const;
    Rect ParentArea() const;
    /// Follows the parent, and passes any change on.
    void Refresh() const;
    void RefreshChildren() const;

    /// Without one it is centred on each axis that has a size, and stretched on the others.
    std::optional<Anchor> m_Anchor;
    /// Ignored on a stretched axis.
    Vector2 m_Size;
    Vector2 m_Offset;
    /// Kept clear inside the sides that it is anchored to.
    Insets m_Margin;
    std::optional<Vector2> m_Pivot, m_AnchorMin, m_AnchorMax;

    mutable std::optional<State> m_State;
    mutable bool m_FollowsParent = false;

    DESCRIBE(RectTransform, Component, m_Anchor, m_Size, m_Offset, m_Margin, m_Pivot, m_AnchorMin, m_AnchorMax, m_State,
             Size, SetSize, Width, SetWidth, Height, SetHeight, AnchoredPosition, SetAnchoredPosition, SizeDelta,
             SetSizeDelta, AnchorMin, SetAnchorMin, AnchorMax, SetAnchorMax, Pivot, SetPivot);
};

/// Where an object lies in its parent.
Placement LocalPlacement(const GameObject& object);

/// A component that works on its object's rectangle.
class UIComponent : public Component {
public:
    RectTransform& Rectangle() const { return RectTransform::Of(Owner()); }

    DESCRIBE(UIComponent, Component);
};

} // namespace Stonefray
