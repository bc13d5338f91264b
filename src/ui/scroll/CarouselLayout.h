#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Stonefray {

/// A strip of children that follows the finger and coasts. What leaves on one side comes back on the other. The
/// children are stacked from the object's origin, so its pivot belongs on its left or bottom edge.
class CarouselLayout final : public UIComponent,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IDragHandler {
public:
    enum class Orientation { Horizontal, Vertical };
    DESCRIBE_NESTED_ENUM(Orientation, Horizontal, Vertical);

    /// Glides until that child is in the middle.
    void ScrollToItem(int index);

    void Update() override;
    void OnChildrenChanged() override { m_needsUpdate = true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    static constexpr std::size_t TrackedDeltas = 8;

    Axis Along() const { return m_orientation == Orientation::Horizontal ? AxisX : AxisY; }
    bool TakesInput() const { return m_interactable && m_enoughContentToInteract; }
    float LastDelta() const { return m_deltaTracking.empty() ? 0 : m_deltaTracking.back(); }
    void RebuildChildList();
    void UpdateChildPositions(float offset);

    Orientation m_orientation = Orientation::Horizontal;
    /// The part of the speed that is lost in a second.
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1;
    float m_targetScrollSpeed = 2;
    bool m_interactable = true;

    std::vector<Ref<RectTransform>> m_children;
    bool m_needsUpdate = true;
    float m_totalSize = 0;
    bool m_enoughContentToInteract = false;
    bool m_dragging = false;
    /// The latest movements in one direction.
    std::vector<float> m_deltaTracking;
    /// Units a frame.
    float m_velocity = 0;
    float m_targetOffset = 0;

    DESCRIBE(CarouselLayout, UIComponent, m_orientation, m_decelerationRate, m_scrollSensitivity, m_targetScrollSpeed,
             m_interactable, ScrollToItem);
};

} // namespace Stonefray
