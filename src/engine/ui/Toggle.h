#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

namespace Stonefray {

/// Of the toggles below it, only one is on at a time, and a click cannot turn that one off.
class ToggleGroup final : public Component {
    DESCRIBE(ToggleGroup, Component);
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Raised with the new state.
    AuthoredEvent OnValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Awake() override { SetIsOnWithoutNotify(m_IsOn); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool m_IsOn = false;
    /// Each is active only in its state.
    Ref<GameObject> m_WhenOn, m_WhenOff;

    DESCRIBE(Toggle, Selectable, m_IsOn, m_WhenOn, m_WhenOff, OnValueChanged, SetIsOn, SetIsOnWithoutNotify);
};

} // namespace Stonefray
