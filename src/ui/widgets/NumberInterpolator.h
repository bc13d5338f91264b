#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class Animator;
class Label;

/// Counts the number in a label towards a target, in the same time whatever the distance.
class NumberInterpolator : public Component {
public:
    float TargetValue = 0;
    bool Paused = false;
    /// Raised at most once a frame, with the new whole number.
    AuthoredEvent OnTickUp, OnTickDown;

    void OnEnable() override;
    void Update() override;
    void Validate(Lint& lint) const override;

    float CurrentValue() const { return m_currentValue; }
    /// Shows that number at once, and counts on from there.
    void SetCurrentValue(float value);
    /// Shows the target at once.
    void SnapToCurrentValue();

private:
    /// False if it is not to count in that direction.
    bool HeadForTarget();
    void SetAnimating(bool animating);
    void SetText(bool fireEvents);

    Ref<Label> m_targetText;
    std::string m_stringFormatting;
    bool m_setCurrentFromTextOnEnable = false;
    float m_interpolateTime = 1;
    bool m_interpolateOnFirstSet = true;
    bool m_interpolateOnChangeUp = true;
    bool m_interpolateOnChangeDown = true;
    /// Its parameters of these names are true while the number counts that way.
    Ref<Animator> m_animator;
    std::string m_animationOnTickUp, m_animationOnTickDown;

    std::string m_animationInUse;
    /// None until there has been a target.
    std::optional<float> m_cachedTargetValue;
    /// None when it has to be worked out again.
    std::optional<float> m_deltaPerSecond;
    float m_currentValue = 0;
    int m_prevValueInt = 0;

    DESCRIBE(NumberInterpolator, Component, m_targetText, TargetValue, Paused, OnTickUp, OnTickDown, m_stringFormatting,
             m_setCurrentFromTextOnEnable, m_interpolateTime, m_interpolateOnFirstSet, m_interpolateOnChangeUp,
             m_interpolateOnChangeDown, m_animator, m_animationOnTickUp, m_animationOnTickDown, CurrentValue,
             SetCurrentValue, SnapToCurrentValue);
};

} // namespace Stonefray
