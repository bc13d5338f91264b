#pragma once

#include "battle/sim/GameManager.h"
#include "engine/core/AuthoredEvent.h"
#include "tutorial/Tutorial.h"

namespace Stonefray {

/// Starts the tutorial on its object when every enabled condition there holds. Only an incomplete tutorial starts,
/// so a trigger may fire on every visit.
class TutorialTrigger : public Component {
public:
    /// Advance at once instead of at the tutorial's next frame.
    bool forceImmediate = false;

    void Awake() override { GetComponentLinks(); }
    /// True when it fired.
    bool Trigger();

protected:
    void GetComponentLinks();
    void Advance();

    Ref<Tutorial> m_target;
    std::vector<Ref<TutorialCondition>> m_conditions;
    bool m_componentsInitialised = false;

    DESCRIBE(TutorialTrigger, Component, forceImmediate);
};

/// Once, when the object wakes.
class TutorialAwakeTrigger : public TutorialTrigger {
public:
    void Awake() override;

    DESCRIBE(TutorialAwakeTrigger, TutorialTrigger);
};

/// Every frame until it has fired once.
class TutorialUpdateTrigger : public TutorialTrigger {
public:
    void Update() override;

private:
    bool m_hasFired = false;

    DESCRIBE(TutorialUpdateTrigger, TutorialTrigger);
};

/// Every frame once its delay has run out, until it has fired once. The delay counts in game time.
class TutorialDelayedUpdateTrigger : public TutorialTrigger {
public:
    void Update() override;

private:
    bool m_hasFired = false;
    float m_delaySeconds = 0;

    DESCRIBE(TutorialDelayedUpdateTrigger, TutorialTrigger, m_delaySeconds);
};

/// For developers: forgets the tutorial's completion here and starts it, whatever the conditions say.
class TutorialDebugTrigger : public TutorialTrigger {
public:
    void Start() override;

    DESCRIBE(TutorialDebugTrigger, TutorialTrigger);
};

/// Once, when the battle enters its state; conditions that fail then are not asked again.
class GameStateTrigger : public TutorialTrigger {
public:
    GameManager::GameState TargetState = GameManager::GameState::GAME_INTRO_SEQUENCE;

    void Awake() override;
    void OnDestroy() override;
    void StateChanged(GameManager::GameState newState);

    DESCRIBE(GameStateTrigger, TutorialTrigger, TargetState);
};

/// Not tied to a tutorial: reports, with a bool, each change in whether the conditions on its object hold. Content
/// binds the report to what should show while they do.
class GenericTrigger : public Component {
public:
    enum class ConditionType { AND, OR };
    DESCRIBE_NESTED_ENUM(ConditionType, AND, OR);

    AuthoredEvent OnTrigger;
    ConditionType Type = ConditionType::AND;

    void Awake() override { GetComponentLinks(); }
    /// Evaluates, reports a change (the first evaluation always reports) and returns the result.
    bool Trigger();

protected:
    void GetComponentLinks();

private:
    std::optional<std::vector<Ref<TutorialCondition>>> m_conditions;
    bool m_firstCalled = false;
    bool m_lastState = false;

    DESCRIBE(GenericTrigger, Component, OnTrigger, Type);
};

/// Evaluates every frame once `WithFrameDelay` frames have gone by; with `FireOnce` it goes once it has held.
class GenericUpdateTrigger : public GenericTrigger {
public:
    bool FireOnce = true;
    int WithFrameDelay = 0;

    void Update() override;

    DESCRIBE(GenericUpdateTrigger, GenericTrigger, FireOnce, WithFrameDelay);
};

} // namespace Stonefray
