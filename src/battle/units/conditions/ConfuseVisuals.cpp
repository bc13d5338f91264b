/*
 * Shares the total time evenly among the Children and switches one off whenever the Confusable's
 * remaining time reaches the next threshold.
 */
#include "battle/units/conditions/ConfuseVisuals.h"

#include "engine/core/Lint.h"

namespace Stonefray {

void ConfuseVisuals::Init(Fixed64 totalTime, TeamComponent& team, Confusable& confusable) {
    m_team = &team;
    m_confusable = &confusable;
    m_timePerChild = totalTime / Children.size();
    // With 6 seconds and 3 children, they go out at 4 and 2 seconds left. The third threshold is
    // 0, which Update never acts on, so the last child stays lit.
    m_nextTimerTarget = totalTime - m_timePerChild;
    team.OnTeamChanged.Add(this, &ConfuseVisuals::OnTeamChanged);
}

void ConfuseVisuals::Update() {
    const Fixed64 remaining = m_confusable ? m_confusable->GetTimeRemaining() : 0;
    if (remaining > 0 && remaining <= m_nextTimerTarget && m_currentTimerIndex < Children.size()) {
        Children[m_currentTimerIndex++]->SetActive(false);
        m_nextTimerTarget -= m_timePerChild;
    }
}

void ConfuseVisuals::Validate(Lint& lint) const {
    // Init divides by the number of Children.
    if (Children.empty())
        lint.Error(*this, "a countdown needs at least one of its Children");
}

void ConfuseVisuals::OnTeamChanged() {
    // Undoes the unit's turn, so that it always faces the viewer.
    Owner().SetLocalEuler({0, m_team->IsLocalPlayer() ? 180 : 0, 0});
}

} // namespace Stonefray
