/*
 * Decides when the tutorial on an object advances, and separately reports when a group of
 * conditions changes. The tutorial triggers share Trigger, which tests the conditions and then
 * calls Advance; they differ in the moment they call it. GenericTrigger has its own evaluation and
 * remembers the last result.
 */
#include "tutorial/TutorialTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tutorial/TutorialManager.h"

namespace Stonefray {

void TutorialTrigger::GetComponentLinks() {
    if (m_componentsInitialised)
        return;
    m_componentsInitialised = true;
    m_target = Owner().GetComponent<Tutorial>();
    for (TutorialCondition* condition : Owner().GetComponents<TutorialCondition>())
        m_conditions.emplace_back(condition);
}

bool TutorialTrigger::Trigger() {
    GetComponentLinks();
    // A condition blocks when its raw answer equals Negate: true with Negate set, or false without
    // it. With no conditions the trigger fires.
    for (const Ref<TutorialCondition>& condition : m_conditions)
        if (condition && !condition->DisableThisCondition && condition->IsSatisfiedRaw() == condition->Negate)
            return false;
    Advance();
    return true;
}

void TutorialTrigger::Advance() {
    if (!m_target)
        return;
    if (forceImmediate)
        m_target->DoNext();
    else
        m_target->RequestNext();
}

void TutorialAwakeTrigger::Awake() {
    GetComponentLinks();
    Trigger();
}

void TutorialUpdateTrigger::Update() {
    // The flag prevents a second firing should Update run again after Destroy.
    if (!m_hasFired && Trigger()) {
        m_hasFired = true;
        Destroy(this);
    }
}

void TutorialDelayedUpdateTrigger::Update() {
    if (m_hasFired)
        return;
    // A delay of 0 already tests the conditions in the first update.
    m_delaySeconds -= Time::Delta();
    if (m_delaySeconds <= 0 && Trigger()) {
        m_hasFired = true;
        Destroy(this);
    }
}

void TutorialDebugTrigger::Start() {
    GetComponentLinks();
    if (!m_target)
        return;
    if (TutorialManager* manager = TutorialManager::Instance()) {
        // Both must happen before the trigger, or the tutorial would still count as complete.
        manager->SkipAll = false;
        manager->SetComplete(m_target->Id, false);
    }
    if (!Trigger())
        Advance();
}

void GameStateTrigger::Awake() {
    GetComponentLinks();
    if (Ref<GameManager> conductor = GameManager::Instance())
        conductor->OnGameStateChanged.Add(this, &GameStateTrigger::StateChanged);
}

void GameStateTrigger::OnDestroy() {
    if (Ref<GameManager> conductor = GameManager::Instance())
        conductor->OnGameStateChanged.RemoveAll(this);
}

void GameStateTrigger::StateChanged(GameManager::GameState newState) {
    if (newState != TargetState)
        return;
    // Unsubscribes first, so a state change caused by the trigger cannot fire it again.
    if (Ref<GameManager> conductor = GameManager::Instance())
        conductor->OnGameStateChanged.RemoveAll(this);
    Trigger();
}

void GenericTrigger::GetComponentLinks() {
    // The optional tells "not gathered yet" from "gathered, but none found".
    if (m_conditions)
        return;
    m_conditions.emplace();
    for (TutorialCondition* condition : Owner().GetComponents<TutorialCondition>())
        m_conditions->emplace_back(condition);
}

bool GenericTrigger::Trigger() {
    GetComponentLinks();
    const bool any = Type == ConditionType::OR;
    // AND stops at the first that fails, OR at the first that holds.
    bool result = !any;
    for (const Ref<TutorialCondition>& condition : *m_conditions)
        if (condition && condition->Satisfied() == any) {
            result = any;
            break;
        }
    if (!m_firstCalled) {
        m_firstCalled = true;
        // The opposite of the result makes the comparison below see a change.
        m_lastState = !result;
    }
    if (result != m_lastState) {
        // Stored before the report, so a handler that evaluates again does not repeat it.
        m_lastState = result;
        OnTrigger(result);
    }
    return result;
}

void GenericUpdateTrigger::Update() {
    // A delay of 2 skips two updates and evaluates in the third.
    if (WithFrameDelay > 0) {
        --WithFrameDelay;
        return;
    }
    if (Trigger() && FireOnce)
        Destroy(this);
}

} // namespace Stonefray
