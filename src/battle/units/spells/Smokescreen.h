#pragma once

#include "battle/sim/SimBehaviour.h"

namespace Stonefray {

/// Fog that its caster can see through and the opponent cannot. It tells its looks whose it is, and they tint it.
class Smokescreen : public SimBehaviour {
public:
    void SimStart(const SimulationTick& tick) override;

    DESCRIBE(Smokescreen, SimBehaviour);
};

} // namespace Stonefray
