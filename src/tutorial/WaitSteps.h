#pragma once

// Steps that wait for something and then move their tutorial on: time, a tap, a screen, the profile, the match.
// Each arms itself when its stage starts and disarms when the stage ends.

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "tutorial/Tutorial.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/AnimCallback.h"

namespace Stonefray {

class ISimulatedObject;
class StonefrayUser;

/// Moves on at the next frame.
class NextStep : public TutorialStep {
public:
    void PerformStep() override;

    DESCRIBE(NextStep, TutorialStep);
};

/// Runs a wait for a step on a scene object of its own, so that ending the stage cancels it with the object.
class WaitStepTimer : public Component {
public:
    Ref<Tutorial> SourceTutorial;

    void Begin(float seconds);

    DESCRIBE(WaitStepTimer, Component);
};

/// Moves on once this much game time has passed.
class WaitStep : public TutorialStep {
public:
    float Seconds = 0;

    void PerformStep() override;
    void DestroyStep() override;

private:
    Ref<GameObject> m_timer;

    DESCRIBE(WaitStep, TutorialStep, Seconds);
};

/// Moves on at each click of the button; with `ByTarget` the button is the one under the `TutorialTarget` named
/// `TargetName` below `m_parent`.
class WaitForButtonClick : public TutorialStep {
public:
    Ref<Button> TargetButton;
    bool ForceImmediate = false;
    bool ByTarget = false;
    Ref<GameObject> m_parent;
    int m_childIndex = -1;
    std::string TargetName;

    void PerformStep() override;
    void DestroyStep() override;
    void OnButtonClicked();
    /// Replaces `TargetButton` by the one found by name, if any.
    void GetTarget();

protected:
    void Arm();

    DESCRIBE(WaitForButtonClick, TutorialStep, TargetButton, ForceImmediate, ByTarget, m_parent, m_childIndex,
             TargetName);
};

/// Waits for the button on a child of `Parent`, picked by its index.
class WaitForChildButtonClick : public WaitForButtonClick {
public:
    Ref<GameObject> Parent;
    int ChildIndex = 0;

    void PerformStep() override;

    DESCRIBE(WaitForChildButtonClick, WaitForButtonClick, Parent, ChildIndex);
};

/// Moves on when the toggle is switched to `TargetToggleValue`.
class WaitForToggleClick : public TutorialStep {
public:
    Ref<Toggle> TargetToggle;
    bool TargetToggleValue = true;
    bool ForceImmediate = false;
    bool ByTarget = false;
    Ref<GameObject> m_parent;
    int m_childIndex = -1;
    std::string TargetName;

    void PerformStep() override;
    void DestroyStep() override;
    void OnToggleToggled(bool newValue);
    void GetTarget();

    DESCRIBE(WaitForToggleClick, TutorialStep, TargetToggle, TargetToggleValue, ForceImmediate, ByTarget, m_parent,
             m_childIndex, TargetName);
};

/// Moves on when content calls `OnPressed`, bound to the press of a card under `Parent`.
class WaitForAvailableCardClicked : public TutorialStep {
public:
    Ref<GameObject> Parent;
    int CardIndex = 0;

    void PerformStep() override;
    void OnPressed();

    DESCRIBE(WaitForAvailableCardClicked, TutorialStep, Parent, CardIndex, OnPressed);
};

/// Moves on each time the screen opens.
class WaitForPopupOpen : public TutorialStep {
public:
    Ref<MenuScreen> TargetPopup;

    void PerformStep() override;
    void DestroyStep() override;
    void OnTargetOpened();

    DESCRIBE(WaitForPopupOpen, TutorialStep, TargetPopup);
};

/// Moves on each time the screen has finished animating in.
class WaitForPopupTween : public TutorialStep {
public:
    Ref<MenuScreen> Target;

    void PerformStep() override;
    void DestroyStep() override;
    void OnTargetTweenComplete();

    DESCRIBE(WaitForPopupTween, TutorialStep, Target);
};

/// Moves on each time the animation event fires.
class WaitForAnimation : public TutorialStep {
public:
    Ref<AnimationEvent> Event;

    void PerformStep() override;
    void DestroyStep() override;
    void Eventfired();

    DESCRIBE(WaitForAnimation, TutorialStep, Event);
};

/// Moves on at any change of the player's decks.
class WaitForCardSwapped : public TutorialStep {
public:
    void PerformStep() override;
    void DestroyStep() override;
    void OnDeckChange(StonefrayUser& user);

    DESCRIBE(WaitForCardSwapped, TutorialStep);
};

/// Moves on when the profile reports a claimed item.
class WaitClaimItem : public TutorialStep {
public:
    void PerformStep() override;
    void DestroyStep() override;
    void OnItemClaimed();

    DESCRIBE(WaitClaimItem, TutorialStep);
};

/// Moves on when a quest chest has been opened.
class WaitClaimQuestChest : public TutorialStep {
public:
    void PerformStep() override;
    void DestroyStep() override;
    void OnOpenedQuestChest();

    DESCRIBE(WaitClaimQuestChest, TutorialStep);
};

/// Moves on when any quest's reward has been claimed.
class WaitClaimQuestReward : public TutorialStep {
public:
    void PerformStep() override;
    void DestroyStep() override;
    void OnClaimedQuestReward(int questId);

    DESCRIBE(WaitClaimQuestReward, TutorialStep);
};

/// Moves on when the match reaches the state, or any later one with `AcceptAnyHigherState`; at once when it
/// already has.
class WaitForGameState : public TutorialStep {
public:
    GameManager::GameState State = GameManager::GameState::GAME;
    bool AcceptAnyHigherState = false;

    void PerformStep() override;
    void DestroyStep() override;
    void OnGameStateChanged(GameManager::GameState state);

    DESCRIBE(WaitForGameState, TutorialStep, State, AcceptAnyHigherState);
};

/// Asks its tutorial to move on in every frame in which the match clock has started.
class WaitForGameStartRunner : public Component {
public:
    Ref<Tutorial> SourceTutorial;

    void Update() override;

    DESCRIBE(WaitForGameStartRunner, Component);
};

/// Moves on once the match has begun to run.
class WaitForGameStart : public TutorialStep {
public:
    void PerformStep() override;
    void DestroyStep() override;

private:
    Ref<GameObject> m_sceneObject;

    DESCRIBE(WaitForGameStart, TutorialStep);
};

/// Moves on when a unit, or a block, of either side is destroyed.
class WaitForUnitDeath : public TutorialStep {
public:
    enum class ObjectType { Unit, Block };
    DESCRIBE_NESTED_ENUM(ObjectType, Unit, Block);

    ObjectType Type = ObjectType::Unit;

    void PerformStep() override;
    void DestroyStep() override;
    void OnComplete(ISimulatedObject& destroyed);

    DESCRIBE(WaitForUnitDeath, TutorialStep, Type);
};

/// Watches the opponent's hit points from the frame after it wakes and reports each change, healing too.
class BaseDamageWatch : public Component {
public:
    Event<> OnBaseDamage;

    void Awake() override;
    void Update() override;

private:
    int m_initialHealth = 0;
    Ref<Player> m_otherPlayer;

    DESCRIBE(BaseDamageWatch, Component);
};

/// Moves on when the opponent's hit points change.
class WaitForBaseDamage : public TutorialStep {
public:
    void PerformStep() override;
    void DestroyStep() override;

private:
    Ref<GameObject> m_objectRef;

    DESCRIBE(WaitForBaseDamage, TutorialStep);
};

} // namespace Stonefray
