#pragma once

#include "battle/units/states/IUnitState.h"

namespace Stonefray {

/// Once in its life, the unit stops in no-man's land and lays an egg block.
class UnitState_LayEgg : public IUnitState {
public:
    bool ShouldBegin(UnitBehaviour& behaviour, const SimulationTick& tick) override;
    void StateUpdate(UnitBehaviour& behaviour, const SimulationTick& tick) override;
    void OnBegin(UnitBehaviour& behaviour) override;
    bool IsComplete() const override { return m_Wait <= 0; }

private:
    /// The cell under the unit, if an egg may be laid there.
    static const BoardCell* FindNest(const UnitBehaviour& behaviour);

    Ref<Cue> EggLaySound;
    /// The time that is left: an interruption does not start it over.
    Fixed64 m_Wait = 2;

    bool m_HasLayedEgg = false;

    DESCRIBE(UnitState_LayEgg, IUnitState, EggLaySound, m_Wait);
};

} // namespace Stonefray
