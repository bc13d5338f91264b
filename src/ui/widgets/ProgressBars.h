#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class RectTransform;

/// From 0 to 1. Any count fills a total of 0, except 0 itself.
constexpr float FilledFraction(float count, int total) {
    return total != 0 ? Clamp01(count / static_cast<float>(total)) : count > 0 ? 1 : 0;
}

/// Shows a fraction by sliding a fill sideways inside a mask, so that the fill's end keeps its shape.
class ProgressBarFill : public Component {
public:
    void LateUpdate() override;

    /// What was last given, even outside 0 to 1.
    float CurrentFill() const { return m_currentFill; }
    void SetFill(float fillAmount);
    void SetCurrentFill(float fillAmount) { SetFill(fillAmount); }

private:
    float m_currentFill = 0;
    Ref<RectTransform> ProgressBar;
    /// How far the fill slides between empty and full.
    float MaxOffset = 455;
    bool FlipDirection = false;
    /// If set, its width is the MaxOffset.
    Ref<RectTransform> GetMaxOffsetFromTransform;
    float ImagePadding = 0;

    bool m_IsPlaced = false;

    DESCRIBE(ProgressBarFill, Component, m_currentFill, ProgressBar, MaxOffset, FlipDirection,
             GetMaxOffsetFromTransform, ImagePadding, SetFill, SetCurrentFill);
};

/// Shows a fraction as its own width within its parent's.
class ProgressBar : public Component {
public:
    void SetFillFraction(float fraction);

    DESCRIBE(ProgressBar, Component, SetFillFraction);
};

/// Moves the ProgressBarFill beside it from one fraction to another.
class ProgressBarAnimator : public Component {
public:
    void Animate(float startFrac, float endFrac, Callback<> onAnimComplete = {});

private:
    /// Whole bars per second.
    float AnimSpeed = 4;

    DESCRIBE(ProgressBarAnimator, Component, AnimSpeed);
};

/// Fills the ProgressBarFill beside it from two counts that bindings write.
class ProgressBarFillBinding : public Component {
public:
    int CurrentValue() const { return m_currentValue; }
    void SetCurrentValue(int value);
    int FullValue() const { return m_fullValue; }
    void SetFullValue(int value);

    /// Raised on every write with whether the bar is full.
    AuthoredEvent OnBarFilledChange;

private:
    void UpdateBar();

    int m_currentValue = 0;
    int m_fullValue = 0;

    DESCRIBE(ProgressBarFillBinding, Component, OnBarFilledChange, SetCurrentValue, CurrentValue, SetFullValue,
             FullValue);
};

/// A marker on a bar that turns from grey to gold. Deprecated.
class ProgressBarNotchComponent : public Component {
public:
    void Awake() override;
    void OnEnable() override { PlayIdle(); }

    bool GetState() const { return m_CurrentState; }
    void SetState(bool state, bool animate);

private:
    void PlayIdle() { Play(m_CurrentState ? "Idle_Gold" : "Idle_Grey"); }
    void Play(std::string_view state);

    bool m_CurrentState = false;

    DESCRIBE(ProgressBarNotchComponent, Component);
};

} // namespace Stonefray
