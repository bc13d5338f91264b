/*
 * Holds a control's own flag and its pressed state, and shows both as a tint, where disabled goes
 * before pressed and pressed before normal. Whatever changes either one must end in ShowState.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Stonefray {

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    ShowState();
}

bool Selectable::IsInteractable() const {
    // The walk starts at the control's own object, so a group beside it counts too. A disabled
    // group locks nothing.
    for (const GameObject* object = &Owner(); object; object = object->Parent())
        if (const auto* group = object->GetComponent<CanvasGroup>();
            group && group->Enabled() && !group->Interactable())
            return false;
    return m_Interactable;
}

void Selectable::SetNormalColour(Color colour) {
    m_NormalColour = colour;
    ShowState();
}

void Selectable::OnEnable() {
    Rectangle();
    // A press must not outlast a disabling, or the control would come back tinted.
    m_Pressed = false;
    ShowState();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    m_Pressed = IsInteractable();
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    m_Pressed = false;
    ShowState();
}

// A locked group does not show: screens are locked whenever they animate.
void Selectable::ShowState() {
    if (m_Target)
        m_Target->SetTint(!m_Interactable ? m_DisabledColour : m_Pressed ? m_PressedColour : m_NormalColour);
}

} // namespace Stonefray
