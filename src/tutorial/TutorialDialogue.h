#pragma once

// The tutorial talking and pointing: a line of dialogue revealed letter by letter, and a hand on a UI element.

#include "tutorial/Tutorial.h"

namespace Stonefray {

class Animator;
class Image;
class Label;
class RectTransform;
class SoundCue;
class Sprite;
class TutorialDialogue;

/// Shows a line in the scene's dialogue box (the object tagged "TutorialDialogue") while its stage runs.
class DialogueStep : public TutorialStep {
public:
    /// A term, or the text itself when the term has no translation.
    std::string Text;
    /// A tap once the whole line shows advances the tutorial.
    bool TapToDismiss = false;
    /// With `TapToDismiss`, the dimming that catches touches shows.
    bool BlocksInput = true;
    float BlockerOpacity = 0.65f;
    /// Pops the box in with its animation and sound.
    bool ShouldAnimate = false;
    enum class DialogueAnchoring { Top, Middle, Bottom };
    DESCRIBE_NESTED_ENUM(DialogueAnchoring, Top, Middle, Bottom);
    DialogueAnchoring Anchoring = DialogueAnchoring::Top;
    /// Downwards, as a share of the canvas's height.
    float offset = 0;
    /// None keeps the picture that shows.
    Ref<Sprite> CharacterSprite;

    void PerformStep() override;
    void DestroyStep() override;
    /// A tap has dismissed the line.
    void OnDismissed();

private:
    Ref<TutorialDialogue> m_dialogue;

    DESCRIBE(DialogueStep, TutorialStep, Text, TapToDismiss, BlocksInput, BlockerOpacity, ShouldAnimate, Anchoring,
             offset, CharacterSprite);
};

/// The dialogue box of a scene. It stays active itself and shows or hides its `Box`. Once a line shows, a tap anywhere
/// on the screen counts: the first shows the whole line, the next dismisses it when the line asks for that.
class TutorialDialogue : public Component {
public:
    static TutorialDialogue* Find();

    /// Shows the step's line, from its first letter unless the stage before showed the same line a moment ago.
    void SetConfig(DialogueStep& config);
    /// None while no line shows.
    const DialogueStep* Config() const { return m_Config; }
    /// Writes the line, anchors and places the box, and sets up the dimming and the picture, as the step says.
    void ApplyConfig();
    void ResetAnimState();
    /// Hides the box; the line is gone.
    void Dismiss();
    bool RevealFinished() const { return m_revealFinished; }

    void Awake() override;
    void Update() override;
    /// The end of the pop-in: the letters start to appear.
    void OnAnimationFinished() { m_animFinished = true; }
    void SkipAnimation();
    void SkipReveal();
    /// The box across the whole width, at the top, the middle or the bottom.
    void AnchorTop() { Anchor(1); }
    void AnchorMiddle() { Anchor(0.5f); }
    void AnchorBottom() { Anchor(0); }
    /// Moves the box down from its anchor by the line's `offset`, a share of the canvas's height.
    void AdjustPosition();
    void UpdateTextReveal();
    /// A finger came down in this frame, anywhere on the screen.
    static bool WasScreenTapped();

private:
    void Anchor(float y);
    RectTransform* Box() const;

    Ref<GameObject> m_Box;
    /// Its height scales the line's `offset`; none leaves the box where it is.
    Ref<GameObject> m_CanvasRect;
    Ref<Label> m_TargetText;
    /// Catches touches while a line that must be tapped away shows.
    Ref<GameObject> m_Background;
    Ref<Image> m_CharacterSprite;
    /// Plays "DialoguePopIn", whose end calls OnAnimationFinished, and "Done".
    Ref<Animator> m_PopinAnim;
    Ref<SoundCue> m_PopinSound;
    int m_CharactersPerSecond = 50;

    DialogueStep* m_Config = nullptr;
    int m_length = 0;
    float m_revealTimer = 0;
    bool m_animFinished = true;
    bool m_revealFinished = false;
    /// The line that a stage's end hid, and when: the next stage showing it again at once carries it on as it was.
    std::string m_hiddenText;
    int m_hiddenFrame = -1;

    DESCRIBE(TutorialDialogue, Component, m_Box, m_CanvasRect, m_TargetText, m_Background, m_CharacterSprite,
             m_PopinAnim, m_PopinSound, m_CharactersPerSecond, OnAnimationFinished, SkipAnimation, SkipReveal, Dismiss,
             AnchorTop, AnchorMiddle, AnchorBottom, AdjustPosition);
};

/// Puts a pulsing hand on a UI element while its stage runs.
class SpawnTappyHand : public TutorialStep {
public:
    enum class PointerDirection { TopLeft, TopRight, BottomLeft, BottomRight };
    DESCRIBE_NESTED_ENUM(PointerDirection, TopLeft, TopRight, BottomLeft, BottomRight);

    PointerDirection Direction = PointerDirection::TopLeft;
    Ref<GameObject> HandTemplate;
    Ref<GameObject> Target;
    /// Use the target's child at `ChildIndex`.
    bool TargetChild = false;
    int ChildIndex = 0;
    /// Then look below it for the `TutorialTarget` named `TargetName`.
    bool ByTarget = false;
    std::string TargetName;

    void PerformStep() override;
    void DestroyStep() override;
    GameObject* SpawnedHand() const { return m_tappyHand.Get(); }

private:
    Ref<GameObject> m_tappyHand;

    DESCRIBE(SpawnTappyHand, TutorialStep, Direction, HandTemplate, Target, TargetChild, ChildIndex, ByTarget,
             TargetName);
};

} // namespace Stonefray
