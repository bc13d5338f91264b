/*
 * Turns the match time into text, colours, sounds and objects that go on and off. The two
 * components look at it in Update, find the clock feature on first use, and remember the last
 * whole second so that they redraw only when it changes. The two features check their thresholds
 * on simulation ticks instead.
 */
#include "battle/view/hud/MatchClock.h"

#include "audio/ISound.h"
#include "audio/SoundCue.h"
#include "battle/sim/Player.h"
#include "battle/sim/features/GameClock.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

namespace {

// Fills the caller's cache on the first success. Until the game and its clock exist the result is
// null, and the next call looks again.
GameClock* FindClock(Ref<GameClock>& cached) {
    if (!cached)
        if (const Ref<GameManager> game = GameManager::Instance())
            cached = game->GetFeature<GameClock>();
    return cached.Get();
}

Fixed64 TimeRemaining() {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? game->GameTimeRemaining() : Fixed64(0);
}

} // namespace

GameClock* TimeIndicator::GetGameClock() {
    return FindClock(m_gameClock);
}

void TimeIndicator::Update() {
    if (!Player::GetLocalPlayer() || !m_TimeText)
        return;
    if (m_VisualRoot) {
        const GameClock* clock = GetGameClock();
        const bool show = clock && clock->EnableTimeLimit;
        if (m_VisualRoot->ActiveSelf() != show)
            m_VisualRoot->SetActive(show);
    }
    // Time below zero is shown as 0:00. Seconds are padded to two digits, so 125 gives 2:05.
    const int secs = std::max(0, TimeRemaining().ToInt());
    if (secs == m_prevTime)
        return;
    m_prevTime = secs;
    SetRawText(m_TimeText, fmt::format("{}:{:02}", secs / 60, secs % 60));
    if (secs >= m_FlashStartTime) {
        SetColour(m_TimeText, Color::White());
        return;
    }
    // The flag is read before it flips, so it holds the colour for the next change. With the
    // default start of 11, 10 is white, 9 red and 8 white.
    if (secs % 60 != m_PrevFlashSecond) {
        SetColour(m_TimeText, m_WasRed ? Color{1, 0.36f, 0.36f, 1} : Color::White());
        m_PrevFlashSecond = secs % 60;
        m_WasRed = !m_WasRed;
    }
}

GameClock* TimeCountdownBehaviour::GetGameClock() {
    return FindClock(m_gameClock);
}

void TimeCountdownBehaviour::Awake() {
    m_PrevTimeSeconds = -99;
    // The limits let Update skip seconds that no setting names. With no settings the maximum stays
    // at the smallest int, and Update stops at that test.
    for (const TimeSetting& setting : m_TimeSettings) {
        m_MaxTime = std::max(m_MaxTime, setting.m_Time);
        m_MinTime = std::min(m_MinTime, setting.m_Time);
    }
    if (const Ref<GameManager> game = GameManager::Instance())
        game->OnGameStateChanged.Add(this, &TimeCountdownBehaviour::OnGameStateChanged);
}

void TimeCountdownBehaviour::OnDestroy() {
    if (const Ref<GameManager> game = GameManager::Instance())
        game->OnGameStateChanged.Remove(this, &TimeCountdownBehaviour::OnGameStateChanged);
}

void TimeCountdownBehaviour::OnGameStateChanged(GameManager::GameState state) {
    if (state == GameManager::GameState::GAME_OVER_SEQUENCE)
        Owner().SetActive(false);
}

void TimeCountdownBehaviour::Update() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        return;
    // Only the time left needs a clock with a limit; the time played is counted without one.
    if (m_TimeFromEndOfGame) {
        const GameClock* clock = GetGameClock();
        if (!clock || !clock->EnableTimeLimit)
            return;
    }
    const int seconds = (m_TimeFromEndOfGame ? game->GameTimeRemaining() : game->GameTime()).ToInt();
    if (seconds > m_MaxTime)
        return;
    if (seconds != m_PrevTimeSeconds) {
        m_PrevTimeSeconds = seconds;
        // Everything is hidden before anything is shown, because settings may share an object:
        // hiding in the second loop could switch off one just shown.
        for (const TimeSetting& setting : m_TimeSettings)
            DeactivateSceneObject(setting.m_Object.Get());
        for (const TimeSetting& setting : m_TimeSettings) {
            if (setting.m_Time != seconds)
                continue;
            ActivateSceneObject(setting.m_Object.Get());
            SetForTime(setting);
            if (setting.m_Sound)
                PlaySound(setting.m_Sound.Get(), Vector3{});
            // The first setting for a second wins; a later one with the same time is not shown.
            break;
        }
    }
    // No setting remains below the lowest time: if that is 1, the object goes off at 0. Time
    // played starts low and rises, so the test does not apply to it.
    if (m_TimeFromEndOfGame && seconds < m_MinTime)
        Owner().SetActive(false);
}

void TimeCountdownBehaviour::SetForTime(const TimeSetting& timeSetting) {
    GameObject* object = timeSetting.m_Object.Get();
    if (!object)
        return;
    if (TweenAnimation* tweens = object->GetComponentInChildren<TweenAnimation>()) {
        // The rewind lets tweens that have already run play again from their start.
        Tweens::Rewind(tweens->Owner());
        Tweens::Play(tweens->Owner());
    }
    if (!timeSetting.m_Text.empty())
        SetLocalisationTermIfAvailable(object->GetComponentInChildren<Label>(), timeSetting.m_Text);
    SetColour(object->GetComponentInChildren<ColourSetter>(), timeSetting.m_Colour.m_ColourName);
}

void TimeWarning::Init(Simulation& sim) {
    IGameFeature::Init(sim);
    m_GameClock = GameManager::Instance()->GetFeature<GameClock>();
}

void TimeWarning::SimUpdate(const SimulationTick& tick) {
    IGameFeature::SimUpdate(tick);
    if (!m_GameClock || !m_GameClock->EnableTimeLimit || m_hasActivated)
        return;
    if (m_GameClock->GameTimeRemaining() <= WarnAtTime) {
        if (ObjectToActivate && !ObjectToActivate->ActiveSelf())
            ObjectToActivate->SetActive(true);
        // Set even if there was no object or it was already on, so an object that is switched off
        // later stays off.
        m_hasActivated = true;
    }
}

void FinalCountdown::SimUpdate(const SimulationTick& tick) {
    IGameFeature::SimUpdate(tick);
    // Follows the time both ways: with the default, 10 is off and 9.5 is on, and it goes off again
    // if the time left rises.
    const bool show = TimeRemaining() < StartSecondsFromEnd;
    if (ActivateObject && ActivateObject->ActiveSelf() != show)
        ActivateObject->SetActive(show);
}

} // namespace Stonefray
