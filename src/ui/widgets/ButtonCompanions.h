#pragma once

// Small components that sit beside a button.

#include "engine/core/AuthoredEvent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Pointer.h"

namespace Stonefray {

class BasicButton;
class Tween;

/// A component that hears when its object is pressed, let go of and left.
class PressListener : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerExitHandler {};

/// Offers those three as events, while the button takes input.
class BasicButtonTriggers : public PressListener {
public:
    void OnPointerDown(const PointerEvent&) override { Raise(PointerDown); }
    void OnPointerUp(const PointerEvent&) override { Raise(PointerUp); }
    void OnPointerExit(const PointerEvent&) override { Raise(PointerExit); }

private:
    void Raise(const AuthoredEvent& event) const;

    AuthoredEvent PointerDown, PointerUp, PointerExit;

    DESCRIBE(BasicButtonTriggers, Component, PointerDown, PointerUp, PointerExit);
};

/// Squashes a button or a toggle while it is held.
class ButtonAnimations : public PressListener {
public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnPointerExit(const PointerEvent&) override;
    void OnDisable() override { Release(); }

private:
    bool IsInteractable() const;
    void Release();

    /// Its own object unless set.
    Ref<GameObject> Target;
    float PressedScale = 0.95f;

    Ref<Tween> m_pressAnim;

    DESCRIBE(ButtonAnimations, Component, Target, PressedScale);
};

/// Gives a button another click event for as long as this is enabled.
class ButtonHijacker : public Component {
public:
    void OnEnable() override { SwapEvents(); }
    void OnDisable() override { SwapEvents(); }

private:
    void SwapEvents();

    Ref<BasicButton> TargetButton;
    /// Holds the button's own event meanwhile.
    AuthoredEvent NewOnClickEvent;

    DESCRIBE(ButtonHijacker, Component, TargetButton, NewOnClickEvent);
};

/// An on/off state for a button to flip, which may be remembered on the device or in the profile.
class ButtonToggle : public Component {
public:
    /// Raised with the new state, and with the remembered one when it is loaded.
    AuthoredEvent OnToggled;

    void Awake() override { LoadSettings(); }
    void Start() override { LoadSettings(); }
    void Validate(Lint& lint) const override;

    bool IsOn() const { return m_enabled; }
    void Toggle();

private:
    void LoadSettings();
    bool GetPreference() const;
    void SetPreference() const;

    bool ShouldPersist = false;
    std::string PrefsKey;
    bool StartsEnabled = true;
    bool LocalPreference = true;

    bool m_enabled = false;

    DESCRIBE(ButtonToggle, Component, OnToggled, ShouldPersist, PrefsKey, StartsEnabled, LocalPreference, Toggle);
};

/// Raises an event in every frame once its object has been held for a while.
class HoldToTrigger : public PressListener {
public:
    void OnPointerDown(const PointerEvent&) override { m_pointerDownTime = 0; }
    void OnPointerUp(const PointerEvent&) override { m_pointerDownTime.reset(); }
    void OnPointerExit(const PointerEvent&) override { m_pointerDownTime.reset(); }
    void OnDisable() override { m_pointerDownTime.reset(); }
    void Update() override;

private:
    AuthoredEvent OnHeld;
    float HoldTime = 0;

    std::optional<float> m_pointerDownTime;

    DESCRIBE(HoldToTrigger, Component, OnHeld, HoldTime);
};

/// Raises an event for a tap that begins and ends outside its object.
class EventOnClickOutside : public Component {
public:
    void OnEnable() override { m_startedClickOutside = false; }
    void Update() override;

    bool IsPositionInsideThis(Vector2 pixel) const;

private:
    AuthoredEvent m_OnClickOutside;
    bool m_startedClickOutside = false;

    DESCRIBE(EventOnClickOutside, Component, m_OnClickOutside);
};

} // namespace Stonefray
