/*
 * Turns fractions and counts into the position or width of a bar. ProgressBarFillBinding converts
 * two counts to a fraction for SetFill, while ProgressBarAnimator feeds it tweened steps. SetFill
 * keeps the last fraction, from which LateUpdate places the bar again when the measured width
 * changes.
 */
#include "ui/widgets/ProgressBars.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {

void ProgressBarFill::SetFill(float fillAmount) {
    m_currentFill = fillAmount;
    if (!ProgressBar)
        return;
    if (GetMaxOffsetFromTransform) {
        // Stored as well as used, since LateUpdate compares against it to notice a resize.
        MaxOffset = GetMaxOffsetFromTransform->Width();
        ProgressBar->SetWidth(MaxOffset - 2 * ImagePadding);
    }
    const float travel = MaxOffset - ImagePadding;
    // With a MaxOffset of 455 and no padding, a fill of 0.25 gives 113.75, or -341.25 when
    // flipped; a full flipped bar rests at 0.
    const float x = FlipDirection ? Lerp(0.0f, -travel, 1 - fillAmount) : Lerp(0.0f, travel, fillAmount);
    ProgressBar->SetAnchoredPosition({x + ImagePadding, ProgressBar->AnchoredPosition().y});
}

void ProgressBarFill::LateUpdate() {
    // A bar in a layout learns its width only after a binding has first filled it.
    if (!std::exchange(m_IsPlaced, true) ||
        (GetMaxOffsetFromTransform && GetMaxOffsetFromTransform->Width() != MaxOffset))
        SetFill(m_currentFill);
}

void ProgressBar::SetFillFraction(float fraction) {
    RectTransform& rect = RectTransform::Of(Owner());
    if (const RectTransform* parent = rect.ParentRect())
        rect.SetWidth(parent->Width() * fraction);
}

void ProgressBarAnimator::Animate(float startFrac, float endFrac, Callback<> onAnimComplete) {
    auto* bar = GetComponent<ProgressBarFill>();
    if (!bar)
        return onAnimComplete();
    bar->SetFill(startFrac);
    // Speed is constant, not duration: 0.25 to 0.75 at speed 4 takes 0.125 seconds. The test keeps
    // a speed of 0 from dividing.
    const float seconds = AnimSpeed > 0 ? std::abs(endFrac - startFrac) / AnimSpeed : 0;
    Tweens::Value(*bar, startFrac, endFrac, seconds, [bar](float fill) {
        bar->SetFill(fill);
    }).OnComplete(std::move(onAnimComplete));
}

void ProgressBarFillBinding::SetCurrentValue(int value) {
    m_currentValue = value;
    UpdateBar();
}

void ProgressBarFillBinding::SetFullValue(int value) {
    m_fullValue = value;
    UpdateBar();
}

void ProgressBarFillBinding::UpdateBar() {
    // Both setters end here, so writing both counts raises the event twice, the first time with
    // one count still old.
    OnBarFilledChange(m_currentValue >= m_fullValue);
    if (auto* bar = GetComponent<ProgressBarFill>())
        bar->SetFill(FilledFraction(static_cast<float>(m_currentValue), m_fullValue));
}

void ProgressBarNotchComponent::Awake() {
    IsDeprecated(*this);
    m_CurrentState = false;
    PlayIdle();
}

void ProgressBarNotchComponent::SetState(bool state, bool animate) {
    if (std::exchange(m_CurrentState, state) == state)
        return;
    if (!animate)
        PlayIdle();
    else if (state)
        Play("AquireCards");
}

void ProgressBarNotchComponent::Play(std::string_view state) {
    if (auto* animator = GetComponent<Animator>())
        animator->Play(state);
}

} // namespace Stonefray
