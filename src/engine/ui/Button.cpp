/*
 * Raises the authored event for a click, but only while interactable.
 */
#include "engine/ui/Button.h"

namespace Stonefray {

void Button::OnPointerClick(const PointerEvent& event) {
    if (IsInteractable())
        OnClick()();
}

} // namespace Stonefray
