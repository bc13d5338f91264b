/*
 * Moves a displayed number towards TargetValue frame by frame, writing the label, driving an
 * animator flag and raising tick events. A new target, or a cleared speed, makes Update call
 * HeadForTarget, which fixes speed and direction for the whole count. Jumps go through
 * SetCurrentValue, which clears the speed and raises no ticks.
 */
#include "ui/widgets/NumberInterpolator.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "ui/widgets/AnimatorBindings.h"

namespace Stonefray {

void NumberInterpolator::OnEnable() {
    // Commas are stripped before parsing, so "1,234" gives 1234; text that is no number keeps the
    // current value.
    if (m_setCurrentFromTextOnEnable && m_targetText)
        SetCurrentValue(Text::ParseFloat(Text::Replace(m_targetText->Text(), ",", "")).value_or(m_currentValue));
}

void NumberInterpolator::SetCurrentValue(float value) {
    m_currentValue = value;
    m_deltaPerSecond.reset();
    SetText(false);
}

void NumberInterpolator::SnapToCurrentValue() {
    m_cachedTargetValue = TargetValue;
    SetCurrentValue(TargetValue);
    SetAnimating(false);
}

void NumberInterpolator::Update() {
    if (TargetValue == m_currentValue)
        return SetText(false);
    if (!m_cachedTargetValue && !m_interpolateOnFirstSet)
        return SnapToCurrentValue();
    // Comes after the first-target snap, so even a paused counter can show its first value.
    if (Paused)
        return;
    if ((TargetValue != m_cachedTargetValue || !m_deltaPerSecond) && !HeadForTarget())
        return SnapToCurrentValue();

    m_currentValue = MoveTowards(m_currentValue, TargetValue, std::abs(*m_deltaPerSecond) * Time::Delta());
    SetAnimating(m_currentValue != TargetValue);
    SetText(true);
}

bool NumberInterpolator::HeadForTarget() {
    const bool isUp = TargetValue > m_currentValue;
    m_cachedTargetValue = TargetValue;
    // From 0 to 10 in 1 s gives 10 per second, and from 10 to 0 gives -10. The lower bound avoids
    // dividing by zero.
    m_deltaPerSecond = (TargetValue - m_currentValue) / std::max(m_interpolateTime, 0.0001f);
    if (const std::string& animation = isUp ? m_animationOnTickUp : m_animationOnTickDown;
        animation != m_animationInUse) {
        // Clears the old parameter before the name changes, or it would stay true.
        SetAnimating(false);
        m_animationInUse = animation;
    }
    return isUp ? m_interpolateOnChangeUp : m_interpolateOnChangeDown;
}

void NumberInterpolator::SetAnimating(bool animating) {
    if (m_animator && !m_animationInUse.empty())
        m_animator->SetBool(m_animationInUse, animating);
}

void NumberInterpolator::SetText(bool fireEvents) {
    if (m_targetText)
        m_targetText->SetText(m_stringFormatting.empty() ? ToText(m_currentValue)
                                                         : Format(m_stringFormatting, m_currentValue));
    const int whole = TruncateToInt(m_currentValue);
    // The previous whole number is updated even when events are off, so a jump causes no late
    // tick. Going from 1.8 to 4.1 in one frame raises a single event, with 4. Passing true
    // requires a speed to be set, as its sign picks the event.
    if (std::exchange(m_prevValueInt, whole) != whole && fireEvents)
        (*m_deltaPerSecond > 0 ? OnTickUp : OnTickDown)(whole);
}

void NumberInterpolator::Validate(Lint& lint) const {
    // An empty name means no animation for that direction and is not checked.
    for (const std::string& parameter : {m_animationOnTickUp, m_animationOnTickDown})
        if (m_animator && !parameter.empty())
            RequireAnimatorParameter(lint, *this, *m_animator, parameter);
}

} // namespace Stonefray
