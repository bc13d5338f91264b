/*
 * Turns presses and drags along a track into a value from 0 to 1 and places the handle through its
 * anchors. Input goes through SetValue, which raises the event; Show sets the same state silently,
 * for an owner that only mirrors its own position here.
 */
#include "engine/ui/ScrollBar.h"

namespace Stonefray {
namespace {

/// However long the list, the handle can be seen and grabbed.
constexpr float SmallestHandle = 0.08f;

} // namespace

void ScrollBar::SetValue(float value) {
    if (Clamp01(value) == m_Value)
        return;
    Show(value, m_HandleSize);
    OnValueChanged(m_Value);
}

void ScrollBar::Show(float value, float handleSize) {
    m_Value = Clamp01(value);
    m_HandleSize = std::max(Clamp01(handleSize), SmallestHandle);
    if (!m_Handle)
        return;
    Vector2 min(0), max(1);
    // The low end travels only over what the handle leaves free: a value of 0.5 and a handle of
    // 0.2 give anchors from 0.4 to 0.6.
    min[Direction()] = m_Value * (1 - m_HandleSize);
    max[Direction()] = min[Direction()] + m_HandleSize;
    m_Handle->SetAnchors(min, max);
}

void ScrollBar::OnEnable() {
    Selectable::OnEnable();
    Show(m_Value, m_HandleSize);
}

std::optional<float> ScrollBar::FractionAt(Vector2 pixel) const {
    const RectTransform* track = m_Handle ? m_Handle->ParentRect() : nullptr;
    const std::optional<Vector2> local = track ? track->ScreenToLocal(pixel) : std::nullopt;
    if (!local)
        return std::nullopt;
    const Rect area = track->LocalRect();
    return InverseLerp(area.Min()[Direction()], area.Max()[Direction()], (*local)[Direction()]);
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    m_Grip = FractionAt(event.position).value_or(0) - m_Value * (1 - m_HandleSize);
    // A press beside the handle brings the handle to the finger.
    if (m_Grip < 0 || m_Grip > m_HandleSize) {
        m_Grip = m_HandleSize / 2;
        OnDrag(event);
    }
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    // A handle that fills the track has nowhere to go, and the division would be by zero.
    if (const std::optional<float> fraction = FractionAt(event.position);
        fraction && IsInteractable() && m_HandleSize < 1)
        SetValue((*fraction - m_Grip) / (1 - m_HandleSize));
}

} // namespace Stonefray
