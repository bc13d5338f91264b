#pragma once

#include "battle/units/UnitBehaviour.h"

namespace Stonefray {

/// The ice around a frozen unit. It wears thin while the freeze lasts, then melts and removes itself; its looks are
/// told how big it is, and when it has begun to melt.
class UnitFrozenEffect : public SimBehaviour {
public:
    /// How long the unit stays frozen.
    Fixed64 LifeTime = 1;

    /// Spawns UnitControl's ice around a unit.
    static void Spawn(UnitBehaviour& unit, Fixed64 frozenTime);

    void SetUnit(UnitBehaviour& unit);
    void SimUpdate(const SimulationTick& tick) override;

private:
    /// Against the size that the shell was made at: the unit's model's, thinning as the freeze wears off and melting
    /// once it is over.
    Vector3 ShellScale(bool unitIsAlive) const;

    Ref<UnitBehaviour> m_unit;
    Vector3 m_defaultScale{1};
    Fixed64 m_timeAlive;
    bool m_markedForDestroy = false;

    DESCRIBE(UnitFrozenEffect, SimBehaviour);
};

} // namespace Stonefray
