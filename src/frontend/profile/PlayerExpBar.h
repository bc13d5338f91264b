#pragma once

// The experience bar that fills as experience is awarded, and the views that follow it. All but ExpBarText are
// deprecated in favour of bindings to the LocalPlayerProfile.

#include "audio/SoundPlaybackContext.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class Animator;
class Label;
class ProgressBarFill;
class SoundCue;

/// A total of experience, and the level in which it lies.
struct ExpProgress {
    static ExpProgress At(int exp);
    float Fraction() const;

    int exp = 0;
    int level = 0;
    int levelStartExp = 0;
    int levelSpan = 0;
    int nextLevelExp = 0;
};

/// All bars show the same total, which every login resets to the profile's.
class PlayerExpBar : public Component {
public:
    /// Where flying experience lands.
    Ref<GameObject> ExpTarget;
    /// With the shown total, and with the raw level when it rises and when the bar is set up.
    AuthoredEvent OnExpChanged, OnLevelChanged, OnLevelSet;
    AuthoredEvent OnBarFillDone;

    static int GetCurrentLevel();
    static float GetBarFraction();

    void Awake() override;
    void Update() override;
    void OnDestroy() override { StopFillSound(); }

    /// The span of the shown level.
    int GetNextLevelExp() const;
    /// Opens the bar, or keeps it open.
    void BeginRewarding();
    /// A hidden bar takes the amount at once.
    void RewardExp(int expAmount);

    void OnAnimInComplete();
    void OnAnimOutComplete();

private:
    void Initialise();
    void UpdateTimers();
    void Fill();
    void ShowTotal(int exp);
    void StopFillSound();

    Ref<ProgressBarFill> ExpBarFill;
    /// Opens and closes the bar by the parameter "expand", and reports back.
    Ref<Animator> BarAnimator;
    /// For the span of one level.
    float BarFillTime = 6;
    float FillStartDelay = 1.5f;
    float FillEndDelay = 1.5f;
    Ref<SoundCue> FillSound;
    std::string LevelUpPopup;

    bool m_shouldLerp = false;
    bool m_levelHasChanged = false;
    std::optional<float> m_startFillTimer, m_endFillTimer;
    SoundHandle m_fillSoundContext;

    DESCRIBE(PlayerExpBar, Component, ExpBarFill, BarAnimator, BarFillTime, FillStartDelay, FillEndDelay, FillSound,
             LevelUpPopup, ExpTarget, OnExpChanged, OnLevelChanged, OnLevelSet, OnBarFillDone, OnAnimInComplete,
             OnAnimOutComplete);
};

class PlayerExpBarView : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    Ref<ProgressBarFill> BarFill;

    DESCRIBE(PlayerExpBarView, Component, BarFill);
};

/// Shows a total of its own, such as another player's.
class ExplicitExpBarView : public Component {
public:
    void Awake() override;
    void Update() override;

    void SetExp(int exp) { m_progress = ExpProgress::At(exp); }

private:
    Ref<ProgressBarFill> BarFill;
    ExpProgress m_progress;

    DESCRIBE(ExplicitExpBarView, Component, BarFill, SetExp);
};

/// "30 / 50", from a bar's events.
class ExpBarText : public Component {
public:
    void OnLevelChanged(int newLevel) { m_currentLevel = newLevel; }
    void OnExpChanged(int newExp);

private:
    Ref<Label> TargetText;
    int m_currentLevel = 1;

    DESCRIBE(ExpBarText, Component, TargetText, OnLevelChanged, OnExpChanged);
};

/// The level's number, which jumps when it rises.
class PlayerLevelIcon : public Component {
public:
    void Awake() override;
    void Start() override;

    void OnLevelSet(int newLevel);
    void OnLevelChanged(int newLevel);

private:
    Ref<Label> LevelText;
    Ref<Animator> m_Animator;
    std::string LevelTrigger = "levelup";
    /// Used without an animator.
    Ref<GameObject> LevelUpEffectToEnable;

    DESCRIBE(PlayerLevelIcon, Component, LevelText, m_Animator, LevelTrigger, LevelUpEffectToEnable, OnLevelSet,
             OnLevelChanged);
};

class PlayerLevelText : public Component {
public:
    void Awake() override;
    void OnEnable() override;

private:
    Ref<Label> TargetText;

    DESCRIBE(PlayerLevelText, Component, TargetText);
};

} // namespace Stonefray
