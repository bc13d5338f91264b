#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class Camera;
class SoundCue;
class TweenAnimation;

/// A screen's id as a setting or as a handler's argument. The lint checks that some screen has it.
struct ScreenName {
    std::string id;

    void ReadContent(const ContentNode& node, ContentLoader&);
    static void ValidateAll(Lint& lint);
};

/// What every screen and popup carries. It shows and closes its object with the tweens named "AnimateIn" and
/// "AnimateOut", which must report back to it, and takes no input in between. A screen's own logic lives in other
/// components beside or beneath it.
class MenuScreen : public Component {
public:
    enum class AnimationName { AnimateIn, AnimateOut };
    DESCRIBE_NESTED_ENUM(AnimationName, AnimateIn, AnimateOut);

    static thread_local Event<MenuScreen&> OnMenuScreenShown;
    /// Raised when a screen starts to close.
    static thread_local Event<MenuScreen&> OnMenuScreenDismissed;

    Event<> OnOpened;
    /// Raised when it starts to close.
    Event<> OnClosed;
    Event<> OnAnimateInCompleted;
    /// Also raised when it has been hidden under another screen.
    Event<> OnAnimateOutCompleted;

    void Update() override;
    void OnDestroy() override;
    void Validate(Lint& lint) const override;

    const std::string& ScreenId() const { return m_CustomScreenId.empty() ? Owner().Name() : m_CustomScreenId; }
    bool IsShowing() const { return Owner().ActiveSelf(); }
    bool IsAnimating() const { return m_animating; }
    /// Whether it is animating out, to close or to hide.
    bool IsLeaving() const { return m_animating && m_lastAnimation == AnimationName::AnimateOut; }
    /// Whether the stack has hidden it, or is about to.
    bool IsCovered() const { return m_IsCovered; }
    bool IsPopup() const { return m_IsPopup; }
    bool ShowsTopBar() const { return m_ShowTopBar; }
    bool ShowsShelf() const { return m_ShowShelf; }
    bool IsEnabledByDefault() const { return m_EnableByDefault; }

    /// Both are dropped while the screen animates. Showing sends "OnScreenShown" to every component beneath it.
    void UI_Show();
    void UI_Close();
    /// Like UI_Show, but a screen that is on its way out comes back once it has gone.
    void ShowWhenFree();
    void UI_OpenScreen(const ScreenName& screen);

    /// For the screen stack, when a full screen covers this one and when it leaves. Both wait for an animation's end.
    void Hide();
    void Reveal();

    void TriggerAnimation(AnimationName name);
    void CancelAnimation(AnimationName name);
    void OnAnimateInComplete();
    void OnAnimateOutComplete();
    void Disable();

private:
    enum class PendingState { None, WantHide, WantReveal, WantShow };

    void ApplyPendingState();
    void SetInteractable(bool interactable);
    /// Those of the overlay, the body and the screen itself.
    std::vector<TweenAnimation*> Animations() const;

    std::string m_CustomScreenId;
    Ref<GameObject> m_ScreenOverlay;
    Ref<GameObject> m_Body;
    bool m_ShowTopBar = true;
    bool m_ShowShelf = true;
    Ref<SoundCue> m_OnShowSound;
    Ref<SoundCue> m_OnDismissSound;
    bool m_IsPopup = false;
    bool m_EnableByDefault = false;
    Ref<Camera> m_ScreenCamera;
    Vector2 m_InitialScale{0};
    float m_InitialAlpha = 0;

    bool m_IsClosing = false;
    bool m_IsCovered = false;
    bool m_animating = false;
    AnimationName m_lastAnimation = AnimationName::AnimateOut;
    PendingState m_pendingState = PendingState::None;

    DESCRIBE(MenuScreen, Component, m_CustomScreenId, m_ScreenOverlay, m_Body, m_ShowTopBar, m_ShowShelf, m_OnShowSound,
             m_OnDismissSound, m_IsPopup, m_EnableByDefault, m_ScreenCamera, m_InitialScale, m_InitialAlpha, UI_Show,
             UI_Close, UI_OpenScreen, OnAnimateInComplete, OnAnimateOutComplete);
};

} // namespace Stonefray
