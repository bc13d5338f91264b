#pragma once

#include "battle/units/UnitBehaviour.h"

namespace Stonefray {

/// The ice around a frozen unit. It wears thin while the freeze lasts, then melts and removes itself.
class UnitFrozenEffect : public SimBehaviour {
public:
    /// How long the unit stays frozen.
    Fixed64 LifeTime = 1;

    /// Spawns UnitControl's ice around a unit.
    static void Spawn(UnitBehaviour& unit, Fixed64 frozenTime);

    void SetUnit(UnitBehaviour& unit);
    void SimUpdate(const SimulationTick& tick) override;

private:
    Vector3 ShellScale(bool unitIsAlive) const;

    Ref<GameObject> ScaleTarget;
    Ref<Stonefray::ParticleSystem> ParticleSystem;

    Ref<UnitBehaviour> m_unit;
    Vector3 m_defaultScale{1};
    Fixed64 m_timeAlive;
    bool m_markedForDestroy = false;

    DESCRIBE(UnitFrozenEffect, SimBehaviour, ScaleTarget, ParticleSystem);
};

} // namespace Stonefray
