#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class Shieldable;
class TeamComponent;

/// Goes on a shield's effect, and holds the state of the shield that it stands for.
class ShieldVisuals : public Component {
public:
    void Init(int shieldHitsRemaining, Ref<TeamComponent> team, Ref<Shieldable> shieldable) {
        m_shieldHitsRemaining = shieldHitsRemaining;
        m_team = team;
        m_shieldable = shieldable;
        m_shouldUpdate = true;
    }

    Ref<TeamComponent> m_team;
    Ref<Shieldable> m_shieldable;
    int m_shieldHitsRemaining = 0;
    bool m_shouldUpdate = false;

    DESCRIBE(ShieldVisuals, Component);
};

} // namespace Stonefray
