/*
 * Holds a tutorial back until something happens, then calls Next on it. The common pattern is that
 * PerformStep subscribes to an event, the callback goes through Advance, and DestroyStep
 * unsubscribes. Listeners are keyed by the step's own address, so DestroyStep can drop them
 * without having kept a handle. Where a step has to count time or watch a value, it creates a
 * scene object with a helper component instead and removes that object in DestroyStep.
 */
#include "tutorial/WaitSteps.h"

#include "backend/wrappers/Chests.h"
#include "backend/wrappers/Quests.h"
#include "battle/sim/Player.h"
#include "battle/sim/Simulation.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/blocks/Block.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/AnimCallback.h"

namespace Stonefray {
namespace {

// A missing tutorial is ignored, so callbacks need no check of their own. Only the button and
// toggle steps pass `force`, from their ForceImmediate field; the others leave it false.
void Advance(const Ref<Tutorial>& tutorial, bool force = false) {
    if (tutorial)
        tutorial->Next(force);
}

/// The first target of that name among those on the object and its active descendants; none, with the message,
/// when there are no targets at all.
TutorialTarget* FindNamedTarget(const GameObject* parent, std::string_view name) {
    // A null parent gives an empty list and so ends in the same message as a parent without
    // targets.
    const std::vector<TutorialTarget*> targets =
        parent ? parent->GetComponentsInChildren<TutorialTarget>() : std::vector<TutorialTarget*>{};
    if (targets.empty()) {
        Log::Error("No TutorialTarget component on any of the selected object's children");
        return nullptr;
    }
    for (TutorialTarget* target : targets)
        if (target->Name == name)
            return target;
    // Targets exist but none has this exact name. This case is not logged, so a misspelt
    // TargetName shows only as a step that finds no widget.
    return nullptr;
}

/// The widget on the named target or below it; none, with the message, when there is no such widget.
template <class Widget>
Widget* FindTargetWidget(const GameObject* parent, std::string_view name, std::string_view kind) {
    TutorialTarget* target = FindNamedTarget(parent, name);
    if (!target)
        return nullptr;
    Widget* widget = target->Owner().GetComponentInChildren<Widget>();
    if (!widget)
        Log::Error("Trying to wait for {0} by target, but target or its children does not have a {0} component", kind);
    return widget;
}

/// Stops the helper at once, so that it cannot ask again in the rest of this frame, and removes it.
void DestroyHelper(Ref<GameObject>& helper) {
    // A helper that is already doomed is left to its own destruction. Clearing the reference
    // afterwards makes a second call do nothing, so PerformStep and DestroyStep can both call this
    // in any order.
    if (helper && !helper->IsDoomed()) {
        helper->SetActive(false);
        Destroy(helper.Get());
    }
    helper = nullptr;
}

} // namespace

void NextStep::PerformStep() {
    Advance(SourceTutorial);
}

void WaitStepTimer::Begin(float seconds) {
    // The callback reads SourceTutorial when the time is up, not when the wait begins, and reads
    // it from this component rather than from the step.
    CallAfter(seconds, [this] { Advance(SourceTutorial); });
}

void WaitStep::PerformStep() {
    // Removes the helper of an earlier run first. Otherwise performing the step twice would leave
    // two timers, and the older one could no longer be reached to cancel it.
    DestroyHelper(m_timer);
    m_timer = GameObject::Create("TutorialWait");
    WaitStepTimer* timer = m_timer->AddComponent<WaitStepTimer>();
    timer->SourceTutorial = SourceTutorial;
    timer->Begin(Seconds);
}

void WaitStep::DestroyStep() {
    DestroyHelper(m_timer);
}

void WaitForButtonClick::GetTarget() {
    // Assigns only on success, so a button set in the content stays as the fallback when the
    // lookup finds nothing.
    if (Button* button = FindTargetWidget<Button>(m_parent.Get(), TargetName, "button"))
        TargetButton = button;
}

void WaitForButtonClick::Arm() {
    if (TargetButton)
        TargetButton->OnClick().Listeners.Add(this, [this](const Variant&) { OnButtonClicked(); });
}

void WaitForButtonClick::PerformStep() {
    // The lookup must come before Arm, which subscribes to whatever TargetButton holds at that
    // moment.
    if (ByTarget)
        GetTarget();
    Arm();
}

void WaitForButtonClick::DestroyStep() {
    // The button can outlive the stage, and its listener captures this step, so it has to be
    // removed here.
    if (TargetButton)
        TargetButton->OnClick().Listeners.RemoveAll(this);
}

void WaitForButtonClick::OnButtonClicked() {
    Advance(SourceTutorial, ForceImmediate);
}

void WaitForChildButtonClick::PerformStep() {
    // Valid indexes run from 0 to ChildCount() - 1: with three children, 2 is accepted and 3 is
    // logged. Both error paths return before arming, so the step then reacts to no click.
    if (!Parent || ChildIndex < 0 || ChildIndex >= Parent->ChildCount()) {
        Log::Error("Parent object has no child at index {0}", ChildIndex);
        return;
    }
    Button* button = Parent->Child(ChildIndex).GetComponentInChildren<Button>();
    if (!button) {
        Log::Error("Target child object has no Button component");
        return;
    }
    TargetButton = button;
    // The base arms the button just stored. With ByTarget set it first looks up the named target,
    // and a button found there replaces the one picked by index.
    WaitForButtonClick::PerformStep();
}

void WaitForToggleClick::GetTarget() {
    if (Toggle* toggle = FindTargetWidget<Toggle>(m_parent.Get(), TargetName, "toggle"))
        TargetToggle = toggle;
}

void WaitForToggleClick::PerformStep() {
    if (ByTarget)
        GetTarget();
    // A value that is not a bool counts as switched off, so it matches only when TargetToggleValue
    // is false.
    if (TargetToggle)
        TargetToggle->OnValueChanged.Listeners.Add(
            this, [this](const Variant& value) { OnToggleToggled(value.As<bool>().value_or(false)); });
}

void WaitForToggleClick::DestroyStep() {
    if (TargetToggle)
        TargetToggle->OnValueChanged.Listeners.RemoveAll(this);
}

void WaitForToggleClick::OnToggleToggled(bool newValue) {
    if (newValue == TargetToggleValue)
        Advance(SourceTutorial, ForceImmediate);
}

void WaitForAvailableCardClicked::PerformStep() {
    // Only checks the content. Nothing is subscribed here, which is why the class has no
    // DestroyStep: OnPressed is called from outside.
    if (!Parent || CardIndex < 0 || CardIndex >= Parent->ChildCount())
        Log::Error("Selected parent does not have a child at index {0}", CardIndex);
}

void WaitForAvailableCardClicked::OnPressed() {
    Advance(SourceTutorial);
}

void WaitForPopupOpen::PerformStep() {
    // The present state of the screen is not looked at, unlike in WaitForGameState; the step
    // reacts to OnOpened alone.
    if (TargetPopup)
        TargetPopup->OnOpened.Add(this, &WaitForPopupOpen::OnTargetOpened);
}

void WaitForPopupOpen::DestroyStep() {
    if (TargetPopup)
        TargetPopup->OnOpened.RemoveAll(this);
}

void WaitForPopupOpen::OnTargetOpened() {
    Advance(SourceTutorial);
}

void WaitForPopupTween::PerformStep() {
    if (Target)
        Target->OnAnimateInCompleted.Add(this, &WaitForPopupTween::OnTargetTweenComplete);
}

void WaitForPopupTween::DestroyStep() {
    if (Target)
        Target->OnAnimateInCompleted.RemoveAll(this);
}

void WaitForPopupTween::OnTargetTweenComplete() {
    Advance(SourceTutorial);
}

void WaitForAnimation::PerformStep() {
    if (Event)
        Event->OnFired().Listeners.Add(this, [this](const Variant&) { Eventfired(); });
}

void WaitForAnimation::DestroyStep() {
    if (Event)
        Event->OnFired().Listeners.RemoveAll(this);
}

void WaitForAnimation::Eventfired() {
    Advance(SourceTutorial);
}

void WaitForCardSwapped::PerformStep() {
    // The local user is not owned by the step and stays after the stage, so DestroyStep must take
    // the listener off again.
    StonefrayUser::GetLocalUser().OnDeckChanged.Add(this, &WaitForCardSwapped::OnDeckChange);
}

void WaitForCardSwapped::DestroyStep() {
    StonefrayUser::GetLocalUser().OnDeckChanged.RemoveAll(this);
}

void WaitForCardSwapped::OnDeckChange(StonefrayUser&) {
    Advance(SourceTutorial);
}

void WaitClaimItem::PerformStep() {
    StonefrayUser::GetLocalUser().OnItemClaimed.Add(this, &WaitClaimItem::OnItemClaimed);
}

void WaitClaimItem::DestroyStep() {
    StonefrayUser::GetLocalUser().OnItemClaimed.RemoveAll(this);
}

void WaitClaimItem::OnItemClaimed() {
    Advance(SourceTutorial);
}

void WaitClaimQuestChest::PerformStep() {
    // This event belongs to the class, not to an object the step holds, so there is no target to
    // check for null here or in DestroyStep.
    BackendWrapper::Chests::OnOpenedQuestChest.Add(this, &WaitClaimQuestChest::OnOpenedQuestChest);
}

void WaitClaimQuestChest::DestroyStep() {
    BackendWrapper::Chests::OnOpenedQuestChest.RemoveAll(this);
}

void WaitClaimQuestChest::OnOpenedQuestChest() {
    Advance(SourceTutorial);
}

void WaitClaimQuestReward::PerformStep() {
    BackendWrapper::Quests::OnClaimedQuestReward.Add(this, &WaitClaimQuestReward::OnClaimedQuestReward);
}

void WaitClaimQuestReward::DestroyStep() {
    BackendWrapper::Quests::OnClaimedQuestReward.RemoveAll(this);
}

void WaitClaimQuestReward::OnClaimedQuestReward(int) {
    Advance(SourceTutorial);
}

void WaitForGameState::PerformStep() {
    Ref<GameManager> conductor = GameManager::Instance();
    if (!conductor)
        return;
    const GameManager::GameState now = conductor->CurrentGamestate();
    // The current state is tested first because the event reports only later changes; a state
    // already reached would otherwise be waited for in vain. `now > State` relies on the order in
    // which GameState declares its values, so reordering them changes what counts as higher.
    if (now == State || (AcceptAnyHigherState && now > State)) {
        Advance(SourceTutorial);
        return;
    }
    conductor->OnGameStateChanged.Add(this, &WaitForGameState::OnGameStateChanged);
}

void WaitForGameState::DestroyStep() {
    if (Ref<GameManager> conductor = GameManager::Instance())
        conductor->OnGameStateChanged.RemoveAll(this);
}

void WaitForGameState::OnGameStateChanged(GameManager::GameState state) {
    // The same test as in PerformStep; the two must stay alike. With AcceptAnyHigherState each
    // further state change asks again until DestroyStep removes the listener.
    if (state == State || (AcceptAnyHigherState && state > State))
        Advance(SourceTutorial);
}

void WaitForGameStartRunner::Update() {
    // The clock must be above zero: a match that exists but still stands at time 0 does not count
    // as started.
    if (Ref<GameManager> conductor = GameManager::Instance(); conductor && conductor->GameTime() > Fixed64(0))
        Advance(SourceTutorial);
}

void WaitForGameStart::PerformStep() {
    DestroyHelper(m_sceneObject);
    m_sceneObject = GameObject::Create("TutorialGameStart");
    m_sceneObject->AddComponent<WaitForGameStartRunner>()->SourceTutorial = SourceTutorial;
}

void WaitForGameStart::DestroyStep() {
    DestroyHelper(m_sceneObject);
}

void WaitForUnitDeath::PerformStep() {
    if (Ref<Simulation> sim = GameManager::Sim())
        sim->OnObjectDestroyed().Add(this, &WaitForUnitDeath::OnComplete);
}

void WaitForUnitDeath::DestroyStep() {
    if (Ref<Simulation> sim = GameManager::Sim())
        sim->OnObjectDestroyed().RemoveAll(this);
}

void WaitForUnitDeath::OnComplete(ISimulatedObject& destroyed) {
    // The event reports any simulated object, so the cast picks out the wanted class. With Type
    // set to Unit, a destroyed Block fails both halves and the step keeps waiting.
    const bool matches = (Type == ObjectType::Unit && dynamic_cast<UnitBehaviour*>(&destroyed)) ||
                         (Type == ObjectType::Block && dynamic_cast<Block*>(&destroyed));
    if (matches)
        Advance(SourceTutorial);
}

void BaseDamageWatch::Awake() {
    // Takes the starting value that Update compares with. Without a remote player at this moment
    // the watch stays silent, since Update does not look for one again.
    m_otherPlayer = Player::GetRemotePlayer();
    m_initialHealth = m_otherPlayer ? m_otherPlayer->HitPoints : 0;
}

void BaseDamageWatch::Update() {
    // Compares once a frame, so several hits in one frame give one report, and a loss healed
    // within the same frame gives none.
    if (!m_otherPlayer || m_otherPlayer->HitPoints == m_initialHealth)
        return;
    // The new value becomes the baseline before the report. From 100 to 80 there is one report, at
    // 80 the next frame is silent, and a rise to 90 reports again. Nothing of this component is
    // used after the listeners have run.
    m_initialHealth = m_otherPlayer->HitPoints;
    OnBaseDamage();
}

void WaitForBaseDamage::PerformStep() {
    DestroyHelper(m_objectRef);
    m_objectRef = GameObject::Create("TutorialBaseDamage");
    // The event is a member of the helper component, so removing the helper object ends the
    // subscription and DestroyStep needs no RemoveAll.
    m_objectRef->AddComponent<BaseDamageWatch>()->OnBaseDamage.Add(this, [this] { Advance(SourceTutorial); });
}

void WaitForBaseDamage::DestroyStep() {
    DestroyHelper(m_objectRef);
}

} // namespace Stonefray
