/*
 * Moves a shown total of experience towards a target total, both shared by all PlayerExpBars.
 * RewardExp raises the target and opens the bar; once it is open a delay runs, then Update
 * advances the shown total frame by frame until it meets the target, and a second delay closes the
 * bar. OnAnimOutComplete then shows the level-up screen if a level was passed on the way. Without
 * an animator, the code calls the two animation callbacks itself. The smaller views either read a
 * total each frame or follow events.
 */
#include "frontend/profile/PlayerExpBar.h"

#include "audio/SoundCue.h"
#include "backend/core/Backend.h"
#include "data/PlayerXP.h"
#include "data/profile/StonefrayUser.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/EngineLocal.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/ProgressBars.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

// `shown` trails `target` while a bar fills, and the two are equal when nothing is left to fill.
struct SharedExp {
    ExpProgress shown;
    int target = 0;
};

ExpProgress& Shown() {
    return EngineLocal<SharedExp>().shown;
}

int& TargetExp() {
    return EngineLocal<SharedExp>().target;
}

/// True in the frame in which a running timer ends.
bool CountDown(std::optional<float>& timer) {
    *timer -= Time::Delta();
    // Clearing the timer makes its end show up just once. The caller must pass a running timer,
    // because it is dereferenced without a check.
    if (*timer <= 0)
        timer.reset();
    return !timer;
}

} // namespace

ExpProgress ExpProgress::At(int exp) {
    const int level = PlayerXP::GetLevelForExp(exp);
    return {exp, level, PlayerXP::GetCumulativeExpForLevel(level), PlayerXP::GetTotalExpToNextLevel(level),
            PlayerXP::GetCumulativeExpForLevel(level + 1)};
}

float ExpProgress::Fraction() const {
    // With a level that starts at 100 and spans 50, a total of 130 is passed on as 30 of 50.
    return FilledFraction(static_cast<float>(exp - levelStartExp), levelSpan);
}

int PlayerExpBar::GetCurrentLevel() {
    return Shown().level;
}

float PlayerExpBar::GetBarFraction() {
    return Shown().Fraction();
}

int PlayerExpBar::GetNextLevelExp() const {
    return Shown().levelSpan;
}

void PlayerExpBar::Awake() {
    IsDeprecated(*this);
    Initialise();
    Backend::OnLoginComplete.Add(this, &PlayerExpBar::Initialise);
}

void PlayerExpBar::Initialise() {
    // Both totals jump to the profile's, so nothing remains to be filled after a login.
    TargetExp() = StonefrayUser::GetLocalUser().ExpBalance();
    Shown() = ExpProgress::At(TargetExp());
    // The level goes out before the total, because a listener such as ExpBarText works out its
    // numbers from the level it heard last.
    OnLevelSet(Shown().level);
    OnExpChanged(Shown().exp);
    StopFillSound();
    if (BarAnimator)
        BarAnimator->SetBool("expand", false);
}

void PlayerExpBar::BeginRewarding() {
    // An award that arrives during the closing delay cancels it. `m_shouldLerp` is still set then,
    // so Update goes on filling.
    m_endFillTimer.reset();
    if (!Owner().IsActive())
        return;
    if (BarAnimator)
        BarAnimator->SetBool("expand", true);
    else
        OnAnimInComplete();
}

void PlayerExpBar::RewardExp(int expAmount) {
    TargetExp() += expAmount;
    BeginRewarding();
    if (!Owner().IsActive()) {
        // Adds only this amount, so an earlier remainder is still left to fill: shown 100 and
        // target 120 become 110 and 130 after an award of 10.
        ShowTotal(Shown().exp + expAmount);
        OnExpChanged(Shown().exp);
    }
}

void PlayerExpBar::OnAnimInComplete() {
    // A delay already running is not restarted, so awards in quick succession do not keep pushing
    // the fill back.
    if (!m_startFillTimer)
        m_startFillTimer = FillStartDelay;
}

void PlayerExpBar::OnAnimOutComplete() {
    // Clearing the flag here shows the screen once per closing, however many levels were passed.
    if (std::exchange(m_levelHasChanged, false))
        ScreenRegistry::Instance()->ShowScreen(LevelUpPopup);
}

void PlayerExpBar::Update() {
    UpdateTimers();
    // Redrawn even when this bar is not filling, since another bar may have moved the shared
    // total.
    ExpBarFill->SetFill(GetBarFraction());
    if (m_shouldLerp && Shown().exp < TargetExp())
        Fill();
}

void PlayerExpBar::UpdateTimers() {
    if (m_startFillTimer) {
        if (!CountDown(m_startFillTimer))
            return;
        m_shouldLerp = true;
        if (!m_fillSoundContext || !m_fillSoundContext->IsPlaying())
            m_fillSoundContext = PlaySound(FillSound, Owner().Position());
    } else if (m_endFillTimer && CountDown(m_endFillTimer)) {
        m_shouldLerp = false;
        if (BarAnimator)
            BarAnimator->SetBool("expand", false);
        else
            OnAnimOutComplete();
    }
}

void PlayerExpBar::Fill() {
    // Rounded up so that a short frame still moves the bar: a span of 300 over 6 seconds gives 0.8
    // in a frame of 0.016 seconds, which the cast to int would otherwise turn into 0.
    const float step = std::ceil(static_cast<float>(Shown().levelSpan) / BarFillTime * Time::Delta());
    ShowTotal(std::clamp(Shown().exp + static_cast<int>(step), 0, TargetExp()));
    if (Shown().exp == TargetExp()) {
        // `m_shouldLerp` stays set until the closing delay ends, so the bar can take up a further
        // award without a new start delay.
        m_startFillTimer.reset();
        m_endFillTimer = FillEndDelay;
        StopFillSound();
        OnBarFillDone();
    }
    OnExpChanged(Shown().exp);
}

void PlayerExpBar::ShowTotal(int exp) {
    Shown().exp = exp;
    if (exp >= Shown().nextLevelExp) {
        m_levelHasChanged = true;
        // Worked out afresh from the total, so one step may cross several levels; OnLevelChanged
        // then fires once, with the last of them.
        Shown() = ExpProgress::At(exp);
        OnLevelChanged(Shown().level);
    }
    ExpBarFill->SetFill(GetBarFraction());
}

void PlayerExpBar::StopFillSound() {
    // The handle is emptied before the sound stops, so calling this again, or with no sound
    // started, does nothing.
    if (const SoundHandle sound = std::exchange(m_fillSoundContext, {}))
        sound->StopPlayback();
}

void PlayerExpBarView::Awake() {
    IsDeprecated(*this);
}

void PlayerExpBarView::Update() {
    BarFill->SetFill(PlayerExpBar::GetBarFraction());
}

void ExplicitExpBarView::Awake() {
    IsDeprecated(*this);
}

void ExplicitExpBarView::Update() {
    BarFill->SetFill(m_progress.Fraction());
}

void ExpBarText::OnExpChanged(int newExp) {
    // The total is turned into progress within the level: 130 in a level that starts at 100 and
    // spans 50 reads "30 / 50".
    SetRawText(TargetText, Format("{0} / {1}", newExp - PlayerXP::GetCumulativeExpForLevel(m_currentLevel),
                                  PlayerXP::GetTotalExpToNextLevel(m_currentLevel)));
}

void PlayerLevelIcon::Awake() {
    IsDeprecated(*this);
}

void PlayerLevelIcon::Start() {
    OnLevelSet(StonefrayUser::GetLocalUser().RawLevel());
}

void PlayerLevelIcon::OnLevelSet(int newLevel) {
    SetRawText(LevelText, std::to_string(newLevel));
}

void PlayerLevelIcon::OnLevelChanged(int newLevel) {
    OnLevelSet(newLevel);
    if (m_Animator)
        return m_Animator->SetTrigger(LevelTrigger);
    Tweens::PunchScale(LevelText->Owner(), {1.5f, 1.5f, 0}, 1, 0, 1);
    ActivateSceneObject(LevelUpEffectToEnable);
}

void PlayerLevelText::Awake() {
    IsDeprecated(*this);
}

void PlayerLevelText::OnEnable() {
    // Read once on enabling; the text does not follow a level that rises while it stays enabled.
    SetRawText(TargetText, Format("Level {0}", PlayerExpBar::GetCurrentLevel()));
}

} // namespace Stonefray
