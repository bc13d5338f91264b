/*
 * Moves a tutorial through its stages with one cursor, m_currentStep: an advance ends the running
 * stage's steps, moves the cursor on and performs the next stage's. An unforced request only sets
 * a flag, which Update spends once the manager enables the track. The manager keeps completion
 * under Id, so it can turn true while a stage still runs, and DoNext then takes its second path.
 */
#include "tutorial/Tutorial.h"

#include "engine/core/ActiveList.h"
#include "engine/core/GameObject.h"
#include "tutorial/TutorialManager.h"

namespace Stonefray {

namespace Events = Analytics::Events;

void Tutorial::Next(bool force) {
    if (force)
        DoNext();
    else
        m_doNext = true;
}

bool Tutorial::IsComplete() const {
    const TutorialManager* manager = TutorialManager::Instance();
    return manager && manager->IsComplete(Id);
}

// An index outside the stages gives an empty list, so DestroyCurrentStep does nothing at -1 or
// past the last stage.
std::vector<TutorialStep*> Tutorial::StageSteps(int stage) const {
    std::vector<TutorialStep*> steps;
    if (stage >= 0 && stage < static_cast<int>(Stages.size()))
        for (const auto& step : Stages[stage].Steps)
            if (step)
                steps.push_back(step.get());
    return steps;
}

bool Tutorial::AnyRunning() {
    return std::ranges::any_of(ActiveList<Tutorial>::All(), &Tutorial::IsRunning);
}

void Tutorial::OnEnable() {
    ActiveList<Tutorial>::Add(*this);
}

void Tutorial::OnDisable() {
    ActiveList<Tutorial>::Remove(*this);
}

void Tutorial::DestroyCurrentStep() {
    // Taken first: a step that ends may ask for the next stage, which only sets a request.
    for (TutorialStep* step : StageSteps(m_currentStep))
        step->DestroyStep();
}

// With two stages the cursor goes -1, 0, 1, 2 over three calls, and the third call completes the
// tutorial.
void Tutorial::DoNext() {
    const int count = static_cast<int>(Stages.size());
    if (!IsComplete()) {
        if (m_currentStep == -1) {
            Events::tutorial_begin::Submit(AnalyticId, Id);
            m_timedEvent = Events::tutorial_time::Begin(AnalyticId, Id);
        }
        DestroyCurrentStep();
        ++m_currentStep;
        if (m_currentStep < count) {
            Events::tutorial_progress::Submit(AnalyticId, Id, m_currentStep, Stages[m_currentStep].Name);
            for (TutorialStep* step : StageSteps(m_currentStep))
                step->PerformStep();
        } else {
            OnCompleted();
        }
        return;
    }
    if (m_currentStep == -1 || m_currentStep >= count)
        return;
    // Finished elsewhere while a stage runs: the rest still performs and ends, so that what they restore is restored.
    DestroyCurrentStep();
    // With three stages and completion found during stage 0, stages 1 and 2 each perform and end
    // here at once, and the cursor lands on 3.
    while (m_currentStep < count - 1) {
        ++m_currentStep;
        for (TutorialStep* step : StageSteps(m_currentStep))
            step->PerformStep();
        DestroyCurrentStep();
    }
    m_currentStep = count;
}

void Tutorial::OnCompleted() {
    if (TutorialManager* manager = TutorialManager::Instance())
        manager->SetComplete(Id, true);
    Events::tutorial_time::Submit(std::exchange(m_timedEvent, std::nullopt));
    Events::tutorial_complete::Submit(AnalyticId, Id);
}

void Tutorial::Update() {
    const TutorialManager* manager = TutorialManager::Instance();
    if (m_doNext && manager && manager->IsTrackEnabled(Tracks)) {
        // Cleared before the call: a step that requests the next stage as it starts sets the flag
        // again, and that request waits for a later update.
        m_doNext = false;
        DoNext();
    }
}

void Tutorial::OnDestroy() {
    DestroyCurrentStep();
    m_doNext = false;
}

TutorialTarget* TutorialTarget::GetTargetFromObject(const GameObject* obj, std::string_view name) {
    if (!obj)
        return nullptr;
    for (TutorialTarget* target : obj->GetComponentsInChildren<TutorialTarget>())
        if (target->Name == name && target->IsActiveAndEnabled())
            return target;
    return nullptr;
}

} // namespace Stonefray
