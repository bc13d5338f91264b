#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "services/analytics/events/TutorialEvents.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Stonefray {

class Tutorial;

/// One thing a tutorial does while its stage runs. Steps are described in place in their scene, so each load of the
/// scene makes fresh ones, and what a step keeps while it runs goes with the scene.
class TutorialStep : public Asset {
public:
    /// Starts the step with its stage.
    virtual void PerformStep() {}
    /// Ends the step with its stage; a step that waits disarms here.
    virtual void DestroyStep() {}

    /// The tutorial that waiting steps advance. Set in the scene.
    Ref<Tutorial> SourceTutorial;

    DESCRIBE(TutorialStep, Asset, SourceTutorial);
};

/// Steps that start together and end together.
struct TutorialStage {
    std::string Name;
    std::vector<std::unique_ptr<TutorialStep>> Steps;

    DESCRIBE_RECORD(TutorialStage, Name, Steps);
};

/// A tutorial of a scene: its stages, run one after another, and the id under which its completion is kept.
class Tutorial : public Component {
public:
    /// Experiment tracks, as bits.
    enum class Track : int { None = 0, Default = 1, ExperimentA = 2, All = -1 };
    DESCRIBE_NESTED_ENUM(Track, None, Default, ExperimentA, All);
    friend constexpr int EnumFlagRows(Track) { return 1; }

    std::string AnalyticId;
    std::string Id;
    std::vector<TutorialStage> Stages;
    /// The tracks on which a requested advance happens by itself at the next frame.
    Track Tracks = Track::Default;

    /// At once with `force`, else at the next frame when the track allows it.
    void Next(bool force);
    /// Starts the tutorial, moves to its next stage, or finishes it.
    void DoNext();
    bool IsComplete() const;
    void DestroyCurrentStep();

    /// -1 before the first stage, the number of stages after the last.
    int CurrentStage() const { return m_currentStep; }
    bool IsRunning() const { return m_currentStep >= 0 && m_currentStep < static_cast<int>(Stages.size()); }
    /// Whether an enabled tutorial of any scene is in one of its stages.
    static bool AnyRunning();
    void RequestNext() { m_doNext = true; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Leaving the scene mid-stage disarms the running steps without advancing, so no listener outlives the scene.
    void OnDestroy() override;

private:
    void OnCompleted();
    std::vector<TutorialStep*> StageSteps(int stage) const;

    int m_currentStep = -1;
    bool m_doNext = false;
    std::optional<Analytics::Events::tutorial_time> m_timedEvent;

    DESCRIBE(Tutorial, Component, AnalyticId, Id, Stages, Tracks, Next);
    // The log and the analytics tell a stage by its name.
    static void DescribeAttributes(auto& field) { field("Stages").arrayElementTitle = {"Name"}; }
};

/// A test that decides whether a tutorial may start.
class TutorialCondition : public Component {
public:
    bool DebugIsSatisfied = false;
    bool Negate = false;
    /// A disabled condition always counts as satisfied.
    bool DisableThisCondition = false;

    /// The raw test.
    virtual bool IsSatisfiedRaw() const { return m_isSatisfied; }
    void SetSatisfiedRaw(bool satisfied) { m_isSatisfied = satisfied; }
    bool Satisfied() const { return DisableThisCondition || (IsSatisfiedRaw() != Negate); }

    void Update() override { DebugIsSatisfied = Satisfied(); }

private:
    bool m_isSatisfied = false;

    DESCRIBE(TutorialCondition, Component, DebugIsSatisfied, Negate, DisableThisCondition);
};

/// A label by which steps find a UI object.
class TutorialTarget : public Component {
public:
    std::string Name;

    /// The first active target of that name on the object or below it, in hierarchy order.
    static TutorialTarget* GetTargetFromObject(const GameObject* obj, std::string_view name);

    DESCRIBE(TutorialTarget, Component, Name);
};

} // namespace Stonefray
