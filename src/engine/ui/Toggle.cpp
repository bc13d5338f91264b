/*
 * Keeps an on/off state, shows the object that belongs to it, and switches off the rest of its
 * group first.
 */
#include "engine/ui/Toggle.h"

namespace Stonefray {

void Toggle::SetIsOn(bool on) {
    if (on == m_IsOn)
        return;
    // This toggle is still off here, so a sweep that reaches it returns at once. The others raise
    // their events before this one does.
    if (const auto* group = GetComponentInParent<ToggleGroup>(Search::IncludeInactive); group && on)
        for (Toggle* other : group->GetComponentsInChildren<Toggle>(Search::IncludeInactive))
            if (other->GetComponentInParent<ToggleGroup>(Search::IncludeInactive) == group)
                other->SetIsOn(false);
    SetIsOnWithoutNotify(on);
    OnValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    if (m_WhenOn)
        m_WhenOn->SetActive(on);
    if (m_WhenOff)
        m_WhenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (IsInteractable())
        SetIsOn(!m_IsOn || GetComponentInParent<ToggleGroup>());
}

} // namespace Stonefray
