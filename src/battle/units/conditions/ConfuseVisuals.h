#pragma once

#include "battle/units/conditions/Confusable.h"

namespace Stonefray {

/// The stars over a confused unit. They go out one by one as the time runs down.
class ConfuseVisuals : public Component {
public:
    void Init(Fixed64 totalTime, TeamComponent& team, Confusable& confusable);
    void Update() override;
    void Validate(Lint& lint) const override;

private:
    void OnTeamChanged();

    std::vector<Ref<GameObject>> Children;

    Ref<TeamComponent> m_team;
    Ref<Confusable> m_confusable;
    Fixed64 m_timePerChild, m_nextTimerTarget;
    size_t m_currentTimerIndex = 0;

    DESCRIBE(ConfuseVisuals, Component, Children);
};

} // namespace Stonefray
