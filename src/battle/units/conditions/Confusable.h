#pragma once

#include "battle/units/combat/HealthComponent.h"
#include "battle/units/combat/TeamComponent.h"

namespace Stonefray {

/// A confused unit fights for the other side for a while, and loses health as it does.
class Confusable : public SimBehaviour {
public:
    void SimAwake() override;
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;

    /// False while the unit may not change sides. It always swaps, so a unit that is confused again before it recovers
    /// comes home at once, and then changes sides for good.
    bool Confuse(Fixed64 confuseTime, Fixed64 damageOverTime);
    Fixed64 GetTimeRemaining() const { return m_ConfuseTimeRemaining; }

private:
    void SwapTeam();

    Ref<TeamComponent> Team;
    Ref<HealthComponent> Health;
    Fixed64 m_ConfuseTimeRemaining;
    /// Per second.
    Fixed64 m_damageOverTime;
    Ref<GameObject> m_confuseObject;

    DESCRIBE(Confusable, SimBehaviour);
};

} // namespace Stonefray
