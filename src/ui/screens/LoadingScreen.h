#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class Animator;
class Label;
class ProgressBarFill;
struct SceneOperation;

/// The terms of the loading screen's state line.
namespace LoadingScreenText {
constexpr const char* Text_RemoteConfig = "TEXT_LOADING_CONFIG";
constexpr const char* Text_Loading = "TEXT_LOADING_CONTENT";
constexpr const char* Text_Updating = "TEXT_LOADING_UPDATING";
constexpr const char* Text_Connecting = "TEXT_LOADING_CONNECTING";
constexpr const char* Text_LoggingIn = "TEXT_LOADING_LOGGING_IN";
constexpr const char* Text_WaitingForOpponent = "TEXT_LOADING_WAIT_OPPONENT";
constexpr const char* Text_SocialAuth = "TEXT_LOADING_CONNECT_PLAYGAMES";
} // namespace LoadingScreenText

/// The overlay that covers start-up, every change of scene and the search for an opponent.
class LoadingScreen : public Component {
public:
    enum class TransitionOptions {
        None = 0,
        /// Without this the screen stays until it is dismissed.
        AutoTransitionOut = 1,
        /// If the scene is loaded already, nothing happens and the callback is never called.
        AvoidRedundantLoad = 2
    };
    friend constexpr TransitionOptions operator|(TransitionOptions a, TransitionOptions b) {
        return static_cast<TransitionOptions>(static_cast<int>(a) | static_cast<int>(b));
    }
    using TransitionComplete = Callback<>;

    /// Never none: where the scenes have no loading screen, an invisible one is made.
    static LoadingScreen* Instance();
    /// None rather than an invisible one.
    static LoadingScreen* Existing();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Validate(Lint& lint) const override;

    bool IsShowing() const { return m_IsShowing; }
    /// Until its leaving animation has ended, which is later than IsShowing turns false.
    bool Covers() const { return ContentRoot && ContentRoot->IsActive(); }

    /// Loads a scene in place of all others. The callback runs once, when the screen starts to leave. Its owner must
    /// outlive the load.
    void TransitionToScene(std::string_view scene, TransitionOptions options = TransitionOptions::None,
                           TransitionComplete onComplete = {});
    /// Unloads a scene, if it is loaded, and stays.
    void Unload(std::string_view scene, Callback<> onComplete);
    /// The same for the active scene.
    void Unload(Callback<> onComplete);

    void ShowLoadingScreen(bool firstTime);
    void ShowFindingOpponentScreen();
    void ShowScreen();
    void SetLoadingStateText(std::string_view term);
    void SetProgress(float fraction);
    void SetAnimTrigger(std::string_view trigger);

    void Dismiss();
    /// Start this on the loading screen to dismiss it but keep IsShowing until it has gone.
    Routine DelayedTransitionOut();
    void OnDismissAnimComplete();

private:
    Animator* GetAnimator() const;

    Ref<GameObject> ContentRoot;
    Ref<ProgressBarFill> ProgressBar;
    Ref<Label> m_LoadingPercentText;
    Ref<Label> m_LoadingStateText;

    std::shared_ptr<SceneOperation> m_sceneLoader;
    TransitionComplete m_onTransitionComplete;
    float m_dummyProgress = 0;
    /// Tells a transition out that the screen has been shown again since it began.
    int m_timesShown = 0;
    /// From the start of a transition out until it is shown again.
    bool m_isLeaving = false;
    bool m_automaticTransitionOut = false;
    bool m_IsShowing = false;

    DESCRIBE(LoadingScreen, Component, ContentRoot, ProgressBar, m_LoadingPercentText, m_LoadingStateText,
             OnDismissAnimComplete);
};

} // namespace Stonefray
