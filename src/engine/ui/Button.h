#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

namespace Stonefray {

class Button : public Selectable, public IPointerClickHandler {
public:
    /// The event that a click raises.
    AuthoredEvent& OnClick() { return m_OnClick; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    AuthoredEvent m_OnClick;

    DESCRIBE(Button, Selectable, m_OnClick);
};

} // namespace Stonefray
