#pragma once

// The tutorial shaping the screens: a highlight that lifts one element above a dimming layer, and small steps that
// show screens, switch objects, send them messages and lock the pagers.

#include "tutorial/Tutorial.h"

namespace Stonefray {

class LayoutGroup;
class MenuScreen;
class Swipie;

/// Dims the screen and catches touches everywhere but on one lifted element. One serves every highlight of a scene.
class InputBlocker : public Component {
public:
    /// The element lifted above the dimming.
    Ref<GameObject> HighlightTarget;
    /// Where the dimming and the element go while a highlight is in place.
    Ref<GameObject> TargetRoot;
    /// The dimming, touch-catching layer; it waits under the blocker while no highlight is in place.
    Ref<GameObject> BackingImage;
    /// Kept above the highlight when it shares its parent, so that the dialogue stays readable.
    Ref<GameObject> DialogueRoot;

    bool IsActive() const { return m_IsActive; }
    void Enable();
    /// Puts the element back where it came from, in its place among its siblings.
    void Disable();

    /// The lifted element follows the place and the size it came from, so that a screen still sliding or growing in
    /// takes it along.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Ref<GameObject> m_oldTargetParent;
    int m_oldTargetSiblingIndex = 0;
    Ref<LayoutGroup> m_parentLayoutGroup;
    /// Holds the element's room in its layout group while it is away, so that its siblings stay where they are.
    Ref<GameObject> m_placeholder;
    /// Where the element was, in the space of its old parent.
    Vector3 m_placeInOldSpace;
    /// Its own placement there, given back as it was.
    Vector3 m_oldLocalPosition{0};
    Quaternion m_oldLocalRotation{1, 0, 0, 0};
    Vector3 m_oldLocalScale{1};
    bool m_IsActive = false;

    DESCRIBE(InputBlocker, Component, HighlightTarget, TargetRoot, BackingImage, DialogueRoot, Enable, Disable);
};

/// Lifts one UI element above the scene's input blocker while its stage runs.
class HighlightUI : public TutorialStep {
public:
    /// Not used.
    Ref<GameObject> TargetRoot;
    Ref<GameObject> TargetUI;
    float BlockerOpacity = 0.65f;
    /// Then the `TutorialTarget` named `TargetName` on `TargetUI` or below it is lifted instead.
    bool ByTarget = false;
    std::string TargetName;

    void PerformStep() override;
    void DestroyStep() override;
    GameObject* GetTarget() const;
    InputBlocker* Blocker() const { return m_Blocker.Get(); }

protected:
    void Highlight(GameObject* target);

private:
    Ref<InputBlocker> m_Blocker;

    DESCRIBE(HighlightUI, TutorialStep, TargetRoot, TargetUI, BlockerOpacity, ByTarget, TargetName);
};

/// Highlights a parent's child by its index.
class HighlightChildObject : public HighlightUI {
public:
    void PerformStep() override;

private:
    Ref<GameObject> m_parent;
    int m_childIndex = 0;

    DESCRIBE(HighlightChildObject, HighlightUI, m_parent, m_childIndex);
};

class ShowPopup : public TutorialStep {
public:
    Ref<MenuScreen> Target;
    void PerformStep() override;
    DESCRIBE(ShowPopup, TutorialStep, Target);
};

/// Switches objects on or off, and with `RestoreOnEndOfStep` puts back their own flags when the stage ends.
class SetActiveStep : public TutorialStep {
public:
    std::vector<Ref<GameObject>> objects;
    bool Active = true;
    bool RestoreOnEndOfStep = true;

    void PerformStep() override;
    void DestroyStep() override;

private:
    std::vector<bool> m_oldStates;

    DESCRIBE(SetActiveStep, TutorialStep, objects, Active, RestoreOnEndOfStep);
};

class EnableSceneObject : public TutorialStep {
public:
    Ref<GameObject> Target;
    bool Enable = false;
    void PerformStep() override;
    DESCRIBE(EnableSceneObject, TutorialStep, Target, Enable);
};

/// Moves a parent's child to the end of its siblings, so that it is drawn last.
class SetAsLastSibling : public TutorialStep {
public:
    Ref<GameObject> m_parent;
    int OldChildIndex = 0;
    void PerformStep() override;
    DESCRIBE(SetAsLastSibling, TutorialStep, m_parent, OldChildIndex);
};

/// Calls a handler by name on every component of an object; one that has none is no error.
class MessageSceneObject : public TutorialStep {
public:
    Ref<GameObject> Target;
    std::string Message;
    void PerformStep() override;
    DESCRIBE(MessageSceneObject, TutorialStep, Target, Message);
};

/// Blocks or frees the input of the whole main frame. With `ResetOnStepEnd` the stage's end gives back the state
/// it found, so that a tour that stops early never leaves the hub unresponsive.
class SetMainScreenSwipieEnabled : public TutorialStep {
public:
    bool Enabled = false;
    bool ResetOnStepEnd = true;

    void PerformStep() override;
    void DestroyStep() override;

private:
    bool m_initialState = true;
    bool m_performed = false;

    DESCRIBE(SetMainScreenSwipieEnabled, TutorialStep, Enabled, ResetOnStepEnd);
};

/// Locks or frees one pager's swiping. What it saves and restores is the pager's own flag, not the effective state,
/// which is also off while the main frame takes no input.
class SetTargetSwipieEnabled : public TutorialStep {
public:
    Ref<Swipie> TargetSwipie;
    bool Enabled = false;
    bool RestoreOnStepEnd = false;

    void PerformStep() override;
    void DestroyStep() override;

private:
    bool m_initialState = true;

    DESCRIBE(SetTargetSwipieEnabled, TutorialStep, TargetSwipie, Enabled, RestoreOnStepEnd);
};

/// Empties the profile's pending reward.
class ClearPendingRewards : public TutorialStep {
public:
    void PerformStep() override;
    DESCRIBE(ClearPendingRewards, TutorialStep);
};

// Steps that do nothing: kept so that tutorials that name them still load.

class SetMainScreenSwipieTarget : public TutorialStep {
public:
    int TargetPage = 0;
    bool Force = true;
    DESCRIBE(SetMainScreenSwipieTarget, TutorialStep, TargetPage, Force);
};

class SetArenaSelectOnExit : public TutorialStep {
public:
    bool Active = false;
    DESCRIBE(SetArenaSelectOnExit, TutorialStep, Active);
};

class DisableMainScreenSwipieOverride : public TutorialStep {
public:
    DESCRIBE(DisableMainScreenSwipieOverride, TutorialStep);
};

class SpawnScriptStep : public TutorialStep {
public:
    std::string ScriptName;
    std::vector<std::string> Params;
    DESCRIBE(SpawnScriptStep, TutorialStep, ScriptName, Params);
};

} // namespace Stonefray
