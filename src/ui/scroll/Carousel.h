#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Stonefray {

/// A ring of items of which one is centred at full size. A swipe steps to the next one. The items are cloned as often
/// as it takes to fill the view.
class Carousel final : public UIComponent, public IDragHandler, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Direction { Horizontal, Vertical };
    DESCRIBE_NESTED_ENUM(Direction, Horizontal, Vertical);

    Ref<RectTransform> ScrollRoot;
    /// The item of the ring that it is gliding to.
    int TargetIndex = 0;

    /// Destroys everything under the scroll root.
    void Clear();
    /// The items must already be children of the scroll root.
    void Init(const std::vector<GameObject*>& initialItems);

    /// Centres an item of the ring at once and stops gliding. The given items come first in the ring.
    void SetSelectedItem(int itemIndex);
    /// Which of the given items is nearest the centre; 0 if there are none.
    int SelectedItem() const { return m_items.empty() ? 0 : m_items[m_selectedIndex].ItemIndex; }
    /// The same as an index into the ring.
    int SelectedIndex() const { return m_selectedIndex; }
    void SetSelectedIndex(int index);
    Vector2 GetScaleFactor() const { return 1.0f / Vector2(ScrollRoot->Owner().WorldScale()); }

    void Update() override;
    void OnPointerDown(const PointerEvent& event) override { m_dragBegin = event.position; }
    void OnPointerUp(const PointerEvent& event) override;
    /// It takes drags, so that nothing around it does, but does not follow them.
    void OnDrag(const PointerEvent& event) override {}

private:
    struct CarouselItem {
        int ItemIndex;
        Ref<RectTransform> Transform;
    };

    Axis Along() const { return LayoutDirection == Direction::Horizontal ? AxisX : AxisY; }
    int Count() const { return static_cast<int>(m_items.size()); }
    float Coordinate(int index) const { return m_items[index].Transform->AnchoredPosition()[Along()]; }
    void SetCoordinate(int index, float coordinate);
    void LerpToSelected();
    void ScaleChildren();
    void LayoutChildren();
    void UpdateSelectedIndex();

    Direction LayoutDirection = Direction::Horizontal;
    /// The shortest swipe, as a fraction of the screen.
    float SwipeThreshold = 0.1f;
    /// The time to glide from one item to the next.
    float SnapTime = 0.25f;
    float MinScale = 0.75f, MaxScale = 1;
    float ChildPadding = 0;

    std::vector<CarouselItem> m_items;
    Vector2 m_dragBegin;
    bool m_moveToTarget = false;
    int m_selectedIndex = 0;
    /// From one item to the next.
    float m_childSize = 1;

    DESCRIBE(Carousel, UIComponent, ScrollRoot, LayoutDirection, SwipeThreshold, SnapTime, MinScale, MaxScale,
             ChildPadding, SelectedItem, SetSelectedItem);
};

} // namespace Stonefray
