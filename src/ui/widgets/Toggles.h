#pragma once

// One-of-many choices, and the reactions that content wires to a toggle's event.

#include "engine/core/GameObject.h"

namespace Stonefray {

class Animator;
class BasicButton;
class Button;
class Image;
class SoundCue;
class Sprite;
class Toggle;

/// Selecting one deselects the active ones that have the same group name.
class RadioButton : public Component {
public:
    static void SelectButton(std::string_view fromGroup, int withIndex);

    void Select();
    void Deselect() { Show(false); }
    Button* GetButton() const;

private:
    void Show(bool selected);

    std::string m_GroupName;
    int m_Index = 0;
    Ref<Image> m_TargetImage;
    bool m_UseSelectColour = false;
    Color m_SelectedColour, m_DeselectedColour;
    bool m_UseSelectImage = false;
    Ref<Sprite> m_SelectedSprite, m_DeselectedSprite;
    Ref<GameObject> m_SelectedSceneObject;

    DESCRIBE(RadioButton, Component, m_GroupName, m_Index, m_TargetImage, m_UseSelectColour, m_SelectedColour,
             m_DeselectedColour, m_UseSelectImage, m_SelectedSprite, m_DeselectedSprite, m_SelectedSceneObject, Select,
             Deselect);
};

/// Marks a page of a TabGroup.
class TabComponent : public Component {
    DESCRIBE(TabComponent, Component);
};

/// Shows one of the pages beneath it at a time.
class TabGroup : public Component {
public:
    void Awake() override { ActivateTab(DefaultTab); }
    void ActivateTab(TabComponent* tab);

private:
    Ref<TabComponent> DefaultTab;

    DESCRIBE(TabGroup, Component, DefaultTab, ActivateTab);
};

/// Switches the toggles beneath it on in turn.
class ToggleButtonGroupCycler : public Component {
public:
    void Awake() override;
    void Update() override;

    int CurrentToggle() const { return m_current; }
    void SetCurrentToggle(int index);

private:
    void Move();

    float Delay = 1;
    /// Goes back and forth instead of round.
    bool Bounce = false;

    std::vector<Ref<Toggle>> m_toggles;
    int m_current = 0;
    int m_direction = 1;
    float m_delay = 0;

    DESCRIBE(ToggleButtonGroupCycler, Component, Delay, Bounce, SetCurrentToggle, CurrentToggle);
};

class ToggleButtonImage : public Component {
public:
    void OnToggle(bool enabled);

private:
    Ref<Sprite> EnabledImage, DisabledImage;
    /// The one on its object unless set.
    Ref<BasicButton> TargetButton;

    DESCRIBE(ToggleButtonImage, Component, EnabledImage, DisabledImage, TargetButton, OnToggle);
};

class ToggleButtonText : public Component {
public:
    void OnToggle(bool enabled);
    void Validate(Lint& lint) const override;

private:
    std::string EnabledText, DisabledText;
    /// The one on its object unless set.
    Ref<BasicButton> TargetButton;

    DESCRIBE(ToggleButtonText, Component, EnabledText, DisabledText, TargetButton, OnToggle);
};

class ToggleButtonSound : public Component {
public:
    void UI_Toggle(bool newValue);

private:
    Ref<SoundCue> EnabledSound, DisabledSound;

    DESCRIBE(ToggleButtonSound, Component, EnabledSound, DisabledSound, UI_Toggle);
};

class ToggleAnimation : public Component {
public:
    void UI_Toggle(bool newValue);
    void Validate(Lint& lint) const override;

private:
    /// Activated when it is switched on. Hiding it again is left to the animation.
    Ref<GameObject> TargetSceneObject;
    Ref<Animator> TargetAnimator;
    bool UseTriggers = false;
    std::string EnableTrigger, DisableTrigger;
    bool UseStates = false;
    std::string EnableState, DisableState;

    DESCRIBE(ToggleAnimation, Component, TargetSceneObject, TargetAnimator, UseTriggers, EnableTrigger, DisableTrigger,
             UseStates, EnableState, DisableState, UI_Toggle);
};

/// Shows one of two objects.
class ToggleObjectComponent : public Component {
public:
    bool State() const { return m_State; }
    void SetState(bool state);

private:
    Ref<GameObject> m_EnabledObject, m_DisabledObject;
    bool m_State = false;

    DESCRIBE(ToggleObjectComponent, Component, m_EnabledObject, m_DisabledObject, SetState, State);
};

} // namespace Stonefray
