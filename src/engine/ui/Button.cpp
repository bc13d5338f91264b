#include "engine/ui/Button.h"

namespace Stonefray {

void Button::UseClickEvent(Object& holder, AuthoredEvent& event) {
    m_Holder = &holder;
    m_Borrowed = &event;
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (IsInteractable())
        OnClick()();
}

} // namespace Stonefray
