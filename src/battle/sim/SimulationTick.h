#pragma once

#include "engine/core/Object.h"
#include "foundation/Fixed64.h"

namespace Stonefray {

class Battle;
class GameManager;
class Simulation;

/// The context of one simulated frame. A tick made for a call outside the loop has no time in it.
struct SimulationTick {
    /// For what is only seen.
    float m_DeltaTime = 0;
    /// Every simulated timer steps by this: a hair more than 1/30 s.
    Fixed64 m_FixedDeltaTime;
    /// Hundreds of frames are running at once: skip effects and sounds, but nothing that is simulated.
    bool m_IsCatchingUp = false;
    /// The turns are already decided (catch-up or replay): add no commands.
    bool m_IsReadOnly = false;
    Ref<Simulation> m_Simulation;
    Ref<GameManager> m_GameManager;
    /// The match that the frame belongs to. The engine's, which outlives every match.
    Battle* m_Battle = nullptr;
};

} // namespace Stonefray
