#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

namespace Stonefray {

class Button : public Selectable, public IPointerClickHandler {
public:
    /// The event that a click raises.
    AuthoredEvent& OnClick() { return m_Holder ? *m_Borrowed : m_OnClick; }
    /// From now on a click raises `event`, which is a member of `holder`, for as long as that exists.
    void UseClickEvent(Object& holder, AuthoredEvent& event);

    void OnPointerClick(const PointerEvent& event) override;

private:
    AuthoredEvent m_OnClick;

    Ref<Object> m_Holder;
    AuthoredEvent* m_Borrowed = nullptr;

    DESCRIBE(Button, Selectable, m_OnClick);
};

} // namespace Stonefray
