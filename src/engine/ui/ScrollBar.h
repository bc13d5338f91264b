#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

namespace Stonefray {

/// A handle that slides along its parent. 0 is the left or the bottom.
class ScrollBar final : public Selectable, public IDragHandler {
public:
    AuthoredEvent OnValueChanged;

    float Value() const { return m_Value; }
    void SetValue(float value);
    /// The handle's length as a fraction of the track.
    float HandleSize() const { return m_HandleSize; }
    /// Moves the handle without raising the event.
    void Show(float value, float handleSize);

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Axis Direction() const { return m_Vertical ? AxisY : AxisX; }
    /// How far along the track a pixel is.
    std::optional<float> FractionAt(Vector2 pixel) const;

    Ref<RectTransform> m_Handle;
    bool m_Vertical = true;
    float m_Value = 0;
    float m_HandleSize = 0.2f;

    /// Where the finger holds the handle, from its low end, as a fraction of the track.
    float m_Grip = 0;

    DESCRIBE(ScrollBar, Selectable, m_Handle, m_Vertical, m_Value, m_HandleSize, OnValueChanged, SetValue);
};

} // namespace Stonefray
