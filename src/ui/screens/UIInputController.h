#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class MenuScreen;

/// Switches the UI's input off while the loading screen shows, except for the popups that must be answered there.
///
/// Only the battle scene has one: the consent popup and the button that cancels a search are pressed over the loading
/// screen too, and elsewhere its backdrop stops presses well enough.
class UIInputController : public Component {
public:
    /// Never none. It makes the gate outlive its scene.
    static UIInputController* Instance();

    void Update() override;
    void OnDisable() override;

    bool InputEnabled() const;
    /// Lets presses through to `popup` while it shows, over the loading screen too, as a popup that nothing can go on
    /// without must be (a required update). One at a time: the last one asked for.
    static void AnswerOverLoading(MenuScreen& popup);
    void SetInputEnabled(bool enabled) { m_InputEnabled = enabled; }

private:
    bool m_InputEnabled = true;
    Ref<Component> m_EventSystem;

    DESCRIBE(UIInputController, Component, SetInputEnabled);
};

} // namespace Stonefray
