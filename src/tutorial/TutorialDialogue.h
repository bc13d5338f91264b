#pragma once

// The tutorial talking and pointing: a line of dialogue revealed letter by letter, and a hand on a UI element.

#include "tutorial/Tutorial.h"

namespace Stonefray {

class Label;
class TutorialDialogue;

/// Shows a line in the scene's dialogue box (the object tagged "TutorialDialogue") while its stage runs.
class DialogueStep : public TutorialStep {
public:
    /// A term, or the text itself when the term has no translation.
    std::string Text;
    /// A tap once the whole line shows advances the tutorial.
    bool TapToDismiss = false;
    bool BlocksInput = true;

    void PerformStep() override;
    void DestroyStep() override;

private:
    Ref<TutorialDialogue> m_dialogue;

    DESCRIBE(DialogueStep, TutorialStep, Text, TapToDismiss, BlocksInput);
};

/// The dialogue box of a scene. It stays active itself and shows or hides its `Box`.
class TutorialDialogue : public Component {
public:
    static TutorialDialogue* Find();

    void Show(DialogueStep& config, std::string_view text);
    void Hide(const DialogueStep& config);
    bool IsShowing() const { return m_Config != nullptr; }
    bool RevealFinished() const { return m_revealFinished; }

    void Awake() override;
    void Update() override;
    /// A tap on the box or the dimming: the first shows the whole line, the next dismisses it.
    void UI_Tap();

private:
    Ref<GameObject> m_Box;
    Ref<Label> m_TargetText;
    /// Catches touches while a line that must be tapped away shows.
    Ref<GameObject> m_Background;
    int m_CharactersPerSecond = 50;

    DialogueStep* m_Config = nullptr;
    int m_length = 0;
    float m_revealTimer = 0;
    bool m_revealFinished = false;

    DESCRIBE(TutorialDialogue, Component, m_Box, m_TargetText, m_Background, m_CharactersPerSecond, UI_Tap);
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
