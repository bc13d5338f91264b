#pragma once

// The tutorial pointing at things: hands that press or drag, markers that find the right card, and small hint
// components that switch objects on or off.

#include "engine/core/Math.h"
#include "tutorial/Tutorial.h"

namespace Stonefray {

class Animator;
class Graphic;
class Renderer;
class Tween;
class TweenSequence;

/// A hand that fades in, drags from one point to another, fades out and starts again, until stopped.
class TutorialHandAnim {
public:
    TutorialHandAnim() = default;
    TutorialHandAnim(const TutorialHandAnim&) = delete;
    TutorialHandAnim& operator=(const TutorialHandAnim&) = delete;
    ~TutorialHandAnim() { Stop(); }

    void Play(const GameObject* handTemplate, GameObject* parent, Vector3 startPos, Vector3 endPos, float moveTime);
    void Stop();
    GameObject* Hand() const { return m_spawnedObject.Get(); }
    /// Seconds of one loop, fades included.
    float LoopSeconds() const { return m_loopSeconds; }

private:
    Ref<GameObject> m_spawnedObject;
    float m_loopSeconds = 0;
};

/// Switches a placed hand on or off.
class EnableTappyHand : public TutorialStep {
public:
    Ref<class TappyHand_V2> Target;
    bool Enable = false;
    void PerformStep() override;
    DESCRIBE(EnableTappyHand, TutorialStep, Target, Enable);
};

/// A pointing hand placed in a screen. It plays its tween animations "AnimIn" to appear and "AnimOut" to go.
class TappyHand_V2 : public Component {
public:
    void OnStateChanged(bool state);
    void AnimIn();
    void SetAlpha(float alpha);
    void OnFadeOutAnimComplete();
    bool State() const { return m_State; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { SetAlpha(0); }

private:
    Ref<Graphic> m_Image;
    bool m_State = false;

    DESCRIBE(TappyHand_V2, Component, m_State, OnStateChanged, AnimIn, SetAlpha, OnFadeOutAnimComplete);
};

/// Carries the id of the card that a card view shows, so that markers can find that card.
class TappyHandCardIdTarget : public Component {
public:
    int CardId() const { return m_CardId; }
    void SetCardId(int cardId) { m_CardId = cardId; }

private:
    int m_CardId = 0;

    DESCRIBE(TappyHandCardIdTarget, Component, m_CardId, SetCardId);
};

/// A marker that settles on the first card of a list, or on a named target in it, and follows it.
class TargetFirstAvailable : public Component {
public:
    Ref<GameObject> CardContainer;
    std::string Target;

    void Update() override;
    GameObject* CurrentTarget() const { return m_target.Get(); }

private:
    Ref<GameObject> m_cardSlot;
    Ref<GameObject> m_target;

    DESCRIBE(TargetFirstAvailable, Component, CardContainer, Target);
};

/// A marker that moves onto the deck's first card that can be upgraded now, whenever the inventory changes.
class TargetLevelupCard : public Component {
public:
    Ref<GameObject> SlotContainer;
    /// Frames to wait after a request, so that the card views have caught up with the profile.
    int WithFrameDelay = 0;

    void Reposition(bool active);
    /// The first card of deck 1 that can be upgraded now, or -1.
    static int GetCardId();

    void Awake() override;
    void Start() override { m_shouldReposition = true; }
    void Update() override;
    void OnDestroy() override;

private:
    void MoveToCard();

    bool m_shouldReposition = false;
    int m_framesLeft = -1;

    DESCRIBE(TargetLevelupCard, Component, SlotContainer, WithFrameDelay, Reposition);
};

/// Takes repositioning requests like TargetLevelupCard, but has nowhere of its own to go.
class TargetLevelupInfoButton : public Component {
public:
    void Reposition(bool active);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool m_shouldReposition = false;

    DESCRIBE(TargetLevelupInfoButton, Component, Reposition);
};

/// Shows a hand dragging from one element to another, or to a board cell, while its stage runs.
class DragLerp : public TutorialStep {
public:
    Ref<GameObject> PointerTemplate;
    Ref<GameObject> TargetCanvas;
    Ref<GameObject> Start;
    bool StartIsChild = false;
    int StartChildIndex = 0;
    Ref<GameObject> Finish;
    bool FinishIsChild = false;
    int FinishChildIndex = 0;
    float LerpTime = 1;
    /// The drag ends on board cell (`x`, `z`).
    bool ToCell = false;
    int x = 0;
    int z = 0;

    void PerformStep() override;
    void DestroyStep() override { m_handAnim.Stop(); }
    const TutorialHandAnim& HandAnim() const { return m_handAnim; }

private:
    TutorialHandAnim m_handAnim;

    DESCRIBE(DragLerp, TutorialStep, PointerTemplate, TargetCanvas, Start, StartIsChild, StartChildIndex, Finish,
             FinishIsChild, FinishChildIndex, LerpTime, ToCell, x, z);
};

/// A dragging hand switched by bool events; it follows its two ends when they move.
class DraggyHand : public Component {
public:
    Ref<GameObject> PointerTemplate;
    Ref<GameObject> TargetParent;
    Ref<GameObject> Start;
    bool StartIsChild = false;
    /// Below 0 counts from the end: -1 is the last child.
    int StartChildIndex = 0;
    Ref<GameObject> Finish;
    bool FinishIsChild = false;
    int FinishChildIndex = 0;
    float LerpTime = 1;

    void OnStatechanged(bool state);
    static bool Approx(Vector3 a, Vector3 b);
    const TutorialHandAnim& HandAnim() const { return m_handAnim; }

    void Update() override;
    void OnDestroy() override { m_handAnim.Stop(); }

private:
    void PlayBetweenEnds();

    TutorialHandAnim m_handAnim;
    Ref<GameObject> m_startTransform;
    Ref<GameObject> m_endTransform;
    Vector3 m_currentStartPos;
    Vector3 m_currentEndPos;
    bool m_state = false;

    DESCRIBE(DraggyHand, Component, PointerTemplate, TargetParent, Start, StartIsChild, StartChildIndex, Finish,
             FinishIsChild, FinishChildIndex, LerpTime, OnStatechanged);
};

/// A wall that glows in from nothing to white.
class TutorialWallHintBehaviour : public Component {
public:
    void Dismiss();
    void Awake() override;
    void Update() override;

private:
    std::vector<Ref<Renderer>> m_Renderers;

    DESCRIBE(TutorialWallHintBehaviour, Component, Dismiss);
};

/// Switches its object off in a match of the tutorial game mode.
class DisableInTutorial : public Component {
public:
    void Awake() override;
    DESCRIBE(DisableInTutorial, Component);
};

/// Holds an object's active flag, and an animator's, at `Enable`.
class EnableTarget : public Component {
public:
    bool Enable = false;
    Ref<GameObject> Target;
    Ref<Animator> TargetAnimator;

    void Update() override;
    DESCRIBE(EnableTarget, Component, Enable, Target, TargetAnimator);
};

} // namespace Stonefray
