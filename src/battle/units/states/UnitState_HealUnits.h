#pragma once

#include "battle/units/states/IUnitState.h"

namespace Stonefray {

/// Stops to heal the most hurt friend ahead.
class UnitState_HealUnits : public IUnitState {
public:
    bool ShouldBegin(UnitBehaviour& behaviour, const SimulationTick& tick) override;
    void StateUpdate(UnitBehaviour& behaviour, const SimulationTick& tick) override;
    void Init(Unit& unit) override;
    void OnBegin(UnitBehaviour& behaviour) override;
    bool IsComplete() const override { return m_IsComplete; }

private:
    /// The first on a tie: the lower lane, then the nearer row.
    UnitBehaviour* FindMostHurt(const UnitBehaviour& healer, const BoardCell& under) const;

    /// Spawned into the simulation at the patient.
    Ref<GameObject> m_HealEffect;
    Ref<Cue> m_UnitHealedSound;
    int m_NumLanesEachSide = 0;
    /// In rows, counting its own.
    int m_Range = 4;
    /// How long it stands after a heal. The cooldown starts only then.
    Fixed64 m_TimeToHeal = 2;

    Fixed64 m_HealHitPoints, m_CooldownSeconds;
    Ref<UnitBehaviour> m_TargetUnit;
    Fixed64 m_Wait;
    bool m_IsComplete = false;
    /// By the match clock.
    Fixed64 m_NextAllowedTime;

    DESCRIBE(UnitState_HealUnits, IUnitState, m_HealEffect, m_UnitHealedSound, m_NumLanesEachSide, m_Range,
             m_TimeToHeal);
};

} // namespace Stonefray
