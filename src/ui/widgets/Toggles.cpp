/*
 * Keeps one choice of several switched on, and carries out what a toggle's event asks for. Radio
 * buttons find each other by group name across the scenes, whereas tabs and cycled toggles are
 * looked up beneath their group's object. The reactions each take the new value as a bool and
 * choose one of two authored settings by it.
 */
#include "ui/widgets/Toggles.h"

#include "audio/SoundCue.h"
#include "engine/animation/Animator.h"
#include "engine/core/Lint.h"
#include "engine/core/Scenes.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/SceneObjects.h"
#include "ui/widgets/AnimatorBindings.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {
namespace {

BasicButton* ButtonFor(const Component& reaction, BasicButton* target) {
    return target ? target : reaction.GetComponent<BasicButton>();
}

} // namespace

// Stops at the first match, so of two buttons with the same group and index only one is selected;
// without a match nothing changes.
void RadioButton::SelectButton(std::string_view fromGroup, int withIndex) {
    for (RadioButton* button : Scenes::FindAll<RadioButton>())
        if (button->m_GroupName == fromGroup && button->m_Index == withIndex)
            return button->Select();
}

void RadioButton::Select() {
    // The others are deselected first, so that if two buttons share a scene object, the last call
    // for it is the one that shows it. No field records the choice; it exists only in what Show
    // has set.
    for (RadioButton* other : Scenes::FindAll<RadioButton>())
        if (other != this && other->m_GroupName == m_GroupName)
            other->Deselect();
    Show(true);
}

Button* RadioButton::GetButton() const {
    return GetComponentInChildren<Button>();
}

void RadioButton::Show(bool selected) {
    const Color colour = selected ? m_SelectedColour : m_DeselectedColour;
    // The button's colour follows the selection whatever the two flags say; they govern only the
    // target image.
    if (Button* button = GetButton())
        button->SetNormalColour(colour);
    if (m_TargetImage && m_UseSelectColour)
        m_TargetImage->SetColour(colour);
    if (m_TargetImage && m_UseSelectImage)
        m_TargetImage->SetSprite(selected ? m_SelectedSprite : m_DeselectedSprite);
    ActivateSceneObject(m_SelectedSceneObject, selected);
}

void TabGroup::ActivateTab(TabComponent* tab) {
    // Hidden pages are inactive, so a search without them could never bring one back. A null tab,
    // or one that is not beneath this group, hides every page.
    for (TabComponent* page : GetComponentsInChildren<TabComponent>(Search::IncludeInactive))
        page->Owner().SetActive(page == tab);
}

void ToggleButtonGroupCycler::Awake() {
    // Collected once, so toggles added later are not part of the cycle.
    const std::vector<Toggle*> toggles = GetComponentsInChildren<Toggle>();
    m_toggles.assign(toggles.begin(), toggles.end());
    m_delay = Delay;
    SetCurrentToggle(0);
}

void ToggleButtonGroupCycler::Update() {
    m_delay -= Time::Delta();
    if (m_delay <= 0) {
        Move();
        // Starts a full delay again instead of carrying the overshoot over, so a long frame still
        // moves by one toggle only.
        m_delay = Delay;
    }
}

void ToggleButtonGroupCycler::Move() {
    const int last = static_cast<int>(m_toggles.size()) - 1;
    int next = m_current + m_direction;
    if (next < 0 || next > last) {
        m_direction = Bounce ? -m_direction : m_direction;
        // Bouncing among three toggles, a step from 2 gives 3, which is clamped to 2 and turned
        // back to 1. Without Bounce it wraps to 0. With a single toggle the bounce gives -1, which
        // the clamp below returns to 0.
        next = Bounce ? Clamp(next, 0, last) + m_direction : 0;
    }
    SetCurrentToggle(Clamp(next, 0, last));
}

void ToggleButtonGroupCycler::SetCurrentToggle(int index) {
    m_current = index;
    // Writes every toggle, not just the old and new one, so any switched on by other means goes
    // off again. An index outside the list switches all of them off.
    for (int i = 0; i < std::ssize(m_toggles); ++i)
        if (m_toggles[i])
            m_toggles[i]->SetIsOn(i == index);
}

void ToggleButtonImage::OnToggle(bool enabled) {
    if (BasicButton* button = ButtonFor(*this, TargetButton))
        button->SetBackgroundImage(enabled ? EnabledImage : DisabledImage);
}

void ToggleButtonText::OnToggle(bool enabled) {
    if (BasicButton* button = ButtonFor(*this, TargetButton))
        button->SetText(enabled ? EnabledText : DisabledText);
}

void ToggleButtonText::Validate(Lint& lint) const {
    if (const BasicButton* button = ButtonFor(*this, TargetButton); button && button->IsLabelLocalised()) {
        lint.RequireTerm(*this, EnabledText);
        lint.RequireTerm(*this, DisabledText);
    }
}

void ToggleButtonSound::UI_Toggle(bool newValue) {
    PlaySound(newValue ? EnabledSound : DisabledSound);
}

void ToggleAnimation::UI_Toggle(bool newValue) {
    // Activated before the animator is told anything, since the animator may sit on this very
    // object.
    if (newValue)
        ActivateSceneObject(TargetSceneObject);
    if (TargetAnimator && UseTriggers)
        TargetAnimator->SetTrigger(newValue ? EnableTrigger : DisableTrigger);
    if (TargetAnimator && UseStates)
        TargetAnimator->Play(newValue ? EnableState : DisableState);
}

void ToggleAnimation::Validate(Lint& lint) const {
    // The same conditions as in UI_Toggle, so names that would not be used are not checked.
    if (TargetAnimator && UseTriggers)
        for (const std::string& trigger : {EnableTrigger, DisableTrigger})
            RequireAnimatorParameter(lint, *this, *TargetAnimator, trigger);
    if (TargetAnimator && UseStates)
        for (const std::string& state : {EnableState, DisableState})
            RequireAnimatorState(lint, *this, *TargetAnimator, state);
}

void ToggleObjectComponent::SetState(bool state) {
    m_State = state;
    // Nothing here runs before the first call, so until then this component leaves both objects as
    // authored.
    ActivateSceneObject(m_EnabledObject, state);
    ActivateSceneObject(m_DisabledObject, !state);
}

} // namespace Stonefray
