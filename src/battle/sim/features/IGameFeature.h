#pragma once

#include "battle/sim/SimulationTick.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

/// One pluggable rule of a match. The conductor collects those on the battle scene's active objects. A feature must
/// decide from simulated values only, so that both devices decide alike in the same frame.
class IGameFeature : public Component {
public:
    /// Once, during the conductor's Awake: before the feature's own Awake, and before the players exist.
    virtual void Init(Simulation& sim) {}
    /// After every simulated frame, in the scene's order.
    virtual void SimUpdate(const SimulationTick& tick) {}

    DESCRIBE(IGameFeature, Component);
};

} // namespace Stonefray
