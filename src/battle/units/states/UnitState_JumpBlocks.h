#pragma once

#include "battle/units/states/IUnitState.h"
#include "engine/animation/Curve.h"

namespace Stonefray {

/// Leaps over an enemy block if the cell behind it is free. A leap takes one second.
class UnitState_JumpBlocks : public IUnitState {
public:
    bool ShouldBegin(UnitBehaviour& behaviour, const SimulationTick& tick) override;
    void StateUpdate(UnitBehaviour& behaviour, const SimulationTick& tick) override;
    void OnBegin(UnitBehaviour& behaviour) override;
    bool IsComplete() const override { return m_JumpFraction >= 1; }
    void Validate(Lint& lint) const override;

private:
    void Land(UnitBehaviour& behaviour);

    /// In rows beyond the block.
    int m_JumpDistance = 1;
    Curve m_JumpHeightCurve;
    Ref<GameObject> m_LandEffect;
    Ref<Cue> m_JumpSound, m_LandSound;

    FixVector3 m_JumpStartPosition, m_JumpTarget;
    Fixed64 m_JumpFraction;

    DESCRIBE(UnitState_JumpBlocks, IUnitState, m_JumpDistance, m_JumpHeightCurve, m_LandEffect, m_JumpSound,
             m_LandSound);
};

} // namespace Stonefray
