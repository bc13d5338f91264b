/*
 * Turns pointer and click input on or near a button into events, a squash animation, a remembered
 * on/off state, a hold timer and a check for clicks elsewhere. The components work independently
 * of one another: each reacts to pointer callbacks, to being enabled or disabled, or to its own
 * per-frame update.
 */
#include "ui/widgets/ButtonCompanions.h"

#include "data/profile/StonefrayUser.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Lint.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {
namespace {

constexpr float PressSeconds = 0.1f;
constexpr const char* MissingKey = "PrefsKey must be set to a unique value if ShouldPersist is enabled!";

} // namespace

// Interactability is read when the event arrives, so letting go of a button that was disabled
// during the press raises nothing.
void BasicButtonTriggers::Raise(const AuthoredEvent& event) const {
    if (const auto* button = GetComponent<Button>(); button && button->IsInteractable())
        event();
}

bool ButtonAnimations::IsInteractable() const {
    const auto* control = GetComponentInChildren<Selectable>();
    return control && control->IsInteractable();
}

// The tween is made on the first press and reused, which needs auto-kill off. Target and
// PressedScale are therefore read only once.
void ButtonAnimations::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable())
        return;
    if (!m_pressAnim)
        m_pressAnim =
            &Tweens::Scale(Target ? *Target : Owner(), Vector3(PressedScale), PressSeconds).SetAutoKill(false);
    m_pressAnim->PlayForward();
}

// Leaving eases the scale back, whereas Release resets it at once.
void ButtonAnimations::OnPointerExit(const PointerEvent&) {
    if (m_pressAnim)
        m_pressAnim->PlayBackwards();
}

void ButtonAnimations::Release() {
    // Even if the button has been disabled meanwhile, or it would stay squashed.
    if (m_pressAnim)
        m_pressAnim->Rewind();
}

// Enabling swaps the two events and disabling swaps them back, so the calls must stay paired and
// TargetButton must not change in between.
void ButtonHijacker::SwapEvents() {
    if (TargetButton)
        std::swap(TargetButton->OnClickedEvent(), NewOnClickEvent);
}

// The state flips before the event, so a listener that reads IsOn sees the new value.
void ButtonToggle::Toggle() {
    m_enabled = !m_enabled;
    OnToggled(m_enabled);
    if (!PrefsKey.empty())
        SetPreference();
}

void ButtonToggle::LoadSettings() {
    m_enabled = StartsEnabled;
    if (!ShouldPersist)
        return;
    if (PrefsKey.empty())
        Log::Error("{}", MissingKey);
    // Start from the default and flip only if the stored value differs: with StartsEnabled true
    // and off stored, Toggle raises false. Either way listeners hear the state once per load.
    if (GetPreference() == m_enabled)
        OnToggled(m_enabled);
    else
        Toggle();
}

bool ButtonToggle::GetPreference() const {
    // On the device the state is an integer, where 1 is on and any other number is off.
    return LocalPreference ? Preferences::GetInt(PrefsKey, StartsEnabled) == 1
                           : StonefrayUser::GetLocalUser().GetPreference(PrefsKey, StartsEnabled);
}

void ButtonToggle::SetPreference() const {
    if (LocalPreference)
        Preferences::SetInt(PrefsKey, m_enabled);
    else
        StonefrayUser::GetLocalUser().SetPreference(PrefsKey, m_enabled);
}

void ButtonToggle::Validate(Lint& lint) const {
    if (ShouldPersist && PrefsKey.empty())
        lint.Error(*this, MissingKey);
}

// Despite its name, the field holds seconds held so far, and is empty while nothing is pressed.
// With HoldTime 0.5 and frames of 0.2 s, the third update (0.6) is the first to raise OnHeld.
void HoldToTrigger::Update() {
    if (m_pointerDownTime && (*m_pointerDownTime += Time::Delta()) >= HoldTime)
        OnHeld();
}

void EventOnClickOutside::Update() {
    // The press is handled before the release, so a tap that falls within one frame still counts.
    if (Input::PointerPressed())
        m_startedClickOutside = !IsPositionInsideThis(Input::PointerPosition());
    if (Input::PointerReleased() && m_startedClickOutside && !IsPositionInsideThis(Input::PointerPosition()))
        m_OnClickOutside();
}

// Looks at every hit, not just the front one, so something drawn over this object does not make
// the point outside.
bool EventOnClickOutside::IsPositionInsideThis(Vector2 pixel) const {
    return std::ranges::any_of(EventSystem::Raycast(pixel), [&](GameObject* hit) { return hit->IsChildOf(&Owner()); });
}

} // namespace Stonefray
