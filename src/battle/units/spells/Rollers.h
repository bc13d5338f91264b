#pragma once

#include "battle/units/CardBehaviour.h"

namespace Stonefray {

class Cue;

/// Rolls down its lane until its time is up or it reaches the far wall. Further components do the damage.
class RollerBehaviour : public CardBehaviour {
public:
    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;
    void SimOnDestroy() override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;

private:
    std::string DurationStat = "duration", MoveSpeedStat = "move_speed";
    Ref<Cue> SpawnSound, DeathSound;
    Ref<GameObject> RollTransform;
    float Radius = 0.5f;

    Fixed64 m_moveSpeed, m_timer;

    DESCRIBE(RollerBehaviour, CardBehaviour, DurationStat, MoveSpeedStat, SpawnSound, DeathSound, RollTransform,
             Radius);
};

class BoulderBehaviour : public RollerBehaviour {
    DESCRIBE(BoulderBehaviour, RollerBehaviour);
};

class SpikedRollerBehaviour : public RollerBehaviour {
    DESCRIBE(SpikedRollerBehaviour, RollerBehaviour);
};

} // namespace Stonefray
