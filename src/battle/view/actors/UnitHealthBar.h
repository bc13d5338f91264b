#pragma once

#include "battle/units/Unit.h"
#include "battle/view/actors/HealthBarDisplay.h"

namespace Stonefray {

/// The health bar over a unit. It reads its unit every frame rather than following its events, and writes to the
/// display only what has changed since, as there is one for every unit on the board.
class UnitHealthBar : public HealthBarDisplay {
public:
    void Start() override;
    void Update() override;
    /// Finds its unit above itself when told where to sit, takes a pretended level, and hides when its unit scores.
    void OnLook(const LookEvent& event) override;

private:
    Ref<Unit> m_Unit;
    int m_Owner = -1;
    bool m_IsShowingHealthBar = false;
    float m_BarScale = -1;
    int m_ShowingLevel = -1;
    bool m_IsShowingLevel = false;

    DESCRIBE(UnitHealthBar, HealthBarDisplay, m_Unit);
};

} // namespace Stonefray
