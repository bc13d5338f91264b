/*
 * Shows the overlay and drives the scene load beneath it. TransitionToScene starts the load,
 * FixedUpdate moves the bar and notices the end, and Dismiss starts the routine that lets the
 * screen leave. The screen can be shown again while it is leaving: m_timesShown and m_isLeaving
 * then keep the old transition from hiding it.
 */
#include "ui/screens/LoadingScreen.h"

#include "engine/animation/Animator.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Lint.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "foundation/LogFile.h"
#include "foundation/ReleaseAssert.h"
#include "foundation/SceneObjects.h"
#include "foundation/Translation.h"
#include "ui/widgets/AnimatorBindings.h"
#include "ui/widgets/ProgressBars.h"

namespace Stonefray {
namespace {

using TransitionOptions = LoadingScreen::TransitionOptions;

constexpr const char* LoadingTrigger = "loading";
constexpr const char* FirstTimeLoadingTrigger = "first_time_load";
constexpr const char* FindOpponentTrigger = "finding_player";
constexpr const char* TransitionOutTrigger = "transition_out";
constexpr const char* TransitionInTrigger = "transition_in";

// The bar creeps on by itself so that a slow load never looks stalled, and never looks finished either.
constexpr float DummyProgressPerSecond = 0.15f;
// With no real progress the bar reaches this after a little over six seconds, 0.95 / 0.15, and
// waits there.
constexpr float MaxDummyProgress = 0.95f;
constexpr float MaxShownProgress = 0.97f;

// True if adding the option changes nothing: 3 | 2 is still 3, but 1 | 2 is 3 and not 1.
bool Has(TransitionOptions options, TransitionOptions option) {
    return (options | option) == options;
}

// The combined bits are the index, so another flag needs names for all its combinations; at()
// throws beyond the last.
std::string_view NameOf(TransitionOptions options) {
    constexpr std::array names{"0", "AutoTransitionOut", "AvoidRedundantLoad", "AutoTransitionOut, AvoidRedundantLoad"};
    return names.at(static_cast<size_t>(options));
}

// Looks for the name of a loaded scene within the path, ignoring case, so a scene may be given by
// its path or by its bare name.
bool IsLoaded(std::string_view path) {
    return std::ranges::any_of(Scenes::Loaded(), [&](const Scene* scene) {
        return Text::Contains(Text::ToLower(path), Text::ToLower(scene->Name()));
    });
}

} // namespace

LoadingScreen* LoadingScreen::Existing() {
    auto& instance = EngineLocal<Ref<LoadingScreen>>();
    if (!instance)
        instance = Scenes::Find<LoadingScreen>();
    return instance;
}

LoadingScreen* LoadingScreen::Instance() {
    LoadingScreen* existing = Existing();
    return existing ? existing : GameObject::Create("SceneLoader_Editor")->AddComponent<LoadingScreen>();
}

void LoadingScreen::Awake() {
    // A second one would never be told to leave.
    if (Existing() != this)
        return DestroyImmediate(&Owner());
    // A load replaces all other scenes, and the screen has to outlast it.
    Scenes::MakePersistent(Owner());
    ReleaseAssert::OnFailed.Add(this, &LoadingScreen::Dismiss);
}

void LoadingScreen::Start() {
    // A dismissal may have begun before Start. Showing the screen now would raise m_timesShown and
    // so cancel it.
    if (!m_isLeaving)
        ShowLoadingScreen(true);
}

void LoadingScreen::TransitionToScene(std::string_view scene, TransitionOptions options,
                                      TransitionComplete onComplete) {
    LogFile::MsgFormat("TransitionToScene({0}, {1})", scene, NameOf(options));
    m_automaticTransitionOut = Has(options, TransitionOptions::AutoTransitionOut);
    m_dummyProgress = 0;
    if (Has(options, TransitionOptions::AvoidRedundantLoad) && IsLoaded(scene))
        return;
    m_onTransitionComplete = std::move(onComplete);
    m_sceneLoader = Scenes::LoadAsync(scene);
    // A screen that is up and staying, such as the search for an opponent, keeps its animation and
    // text. One that is on its way out is shown afresh.
    if (!m_IsShowing || m_isLeaving)
        ShowLoadingScreen(false);
}

void LoadingScreen::FixedUpdate() {
    if (!m_sceneLoader)
        return;
    const float real = m_sceneLoader->progress;
    // Real progress is the lower bound, so a fast load pulls the bar along: from 0.3 it jumps to
    // 0.5 once half is loaded.
    m_dummyProgress = Clamp(m_dummyProgress + Time::Delta() * DummyProgressPerSecond, real, MaxDummyProgress);
    SetProgress(real);
    if (m_sceneLoader->isDone) {
        // Released before the dismissal, so that the next FixedUpdate returns early and one load
        // dismisses the screen once.
        m_sceneLoader.reset();
        if (m_automaticTransitionOut)
            Dismiss();
    }
}

void LoadingScreen::Unload(std::string_view scene, Callback<> onComplete) {
    ShowLoadingScreen(false);
    // If the scene is not loaded, the callback runs at once, inside this call.
    if (Scene* loaded = Scenes::FindLoaded(scene))
        Scenes::UnloadAsync(*loaded)->OnCompleted.Add(std::move(onComplete));
    else
        onComplete();
}

void LoadingScreen::Unload(Callback<> onComplete) {
    Unload(Scenes::Active().Path(), std::move(onComplete));
}

void LoadingScreen::ShowScreen() {
    m_IsShowing = true;
    m_isLeaving = false;
    ++m_timesShown;
    ActivateSceneObject(ContentRoot);
}

void LoadingScreen::ShowLoadingScreen(bool firstTime) {
    ShowScreen();
    SetLoadingStateText(LoadingScreenText::Text_Loading);
    // Empties the bar only if m_dummyProgress is 0 too, because SetProgress shows the greater of
    // the two.
    SetProgress(0);
    SetAnimTrigger(firstTime ? FirstTimeLoadingTrigger : LoadingTrigger);
}

void LoadingScreen::ShowFindingOpponentScreen() {
    ShowScreen();
    SetAnimTrigger(FindOpponentTrigger);
    SetAnimTrigger(TransitionInTrigger);
}

void LoadingScreen::SetLoadingStateText(std::string_view term) {
    if (m_LoadingStateText)
        m_LoadingStateText->SetText(GetTranslationIfAvailable(term));
}

void LoadingScreen::SetProgress(float fraction) {
    // A finished load of 1 is still shown as 97%. The percentage is cut, not rounded: 0.456 reads
    // 45%.
    const float shown = std::min(std::max(m_dummyProgress, fraction), MaxShownProgress);
    if (ProgressBar)
        ProgressBar->SetFill(shown);
    if (m_LoadingPercentText)
        m_LoadingPercentText->SetText(Format("{0}%", TruncateToInt(shown * 100)));
}

// The content may be switched off when the animator is wanted, so inactive objects are searched
// too.
Animator* LoadingScreen::GetAnimator() const {
    return GetComponentInChildren<Animator>(Search::IncludeInactive);
}

void LoadingScreen::SetAnimTrigger(std::string_view trigger) {
    if (Animator* animator = GetAnimator())
        animator->SetTrigger(trigger);
}

void LoadingScreen::Dismiss() {
    m_IsShowing = false;
    StartRoutine(DelayedTransitionOut());
}

Routine LoadingScreen::DelayedTransitionOut() {
    // All of this is read before the first wait. Taking the callback out of its field makes it run
    // once: a second dismissal finds none, and wasLeaving stops it from setting the trigger again.
    const int timesShown = m_timesShown;
    const bool wasLeaving = std::exchange(m_isLeaving, true);
    const TransitionComplete onComplete = std::exchange(m_onTransitionComplete, {});
    co_await EndOfFrame();
    co_await EndOfFrame();
    // A trigger set on a screen that has gone would wait there, and spoil the next time that it is shown.
    if (!wasLeaving && timesShown == m_timesShown) {
        // Without an animator no animation would end and hide the content, so it is hidden
        // directly.
        if (GetAnimator())
            SetAnimTrigger(TransitionOutTrigger);
        else
            OnDismissAnimComplete();
    }
    // Runs even if the screen was shown again during the wait, since the load that it belongs to
    // is over.
    onComplete();
}

void LoadingScreen::OnDismissAnimComplete() {
    // ShowScreen clears the flag, so the end of an old leaving animation cannot hide a screen that
    // has been shown again.
    if (!m_isLeaving)
        return;
    m_IsShowing = false;
    m_dummyProgress = 0;
    DeactivateSceneObject(ContentRoot);
}

void LoadingScreen::Validate(Lint& lint) const {
    using namespace LoadingScreenText;
    for (const char* term : {Text_RemoteConfig, Text_Loading, Text_Updating, Text_Connecting, Text_LoggingIn,
                             Text_WaitingForOpponent, Text_SocialAuth})
        lint.RequireTerm(*this, term);
    // SetAnimTrigger does nothing without an animator, so the triggers are checked only where
    // there is one.
    if (const Animator* animator = GetAnimator())
        for (const char* trigger :
             {LoadingTrigger, FirstTimeLoadingTrigger, FindOpponentTrigger, TransitionOutTrigger, TransitionInTrigger})
            RequireAnimatorParameter(lint, *this, *animator, trigger);
}

} // namespace Stonefray
