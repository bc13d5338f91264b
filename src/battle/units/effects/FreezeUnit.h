#pragma once

#include "battle/units/CardBehaviour.h"
#include "battle/units/combat/DamageBlackboard.h"

namespace Stonefray {

class IFixedCollider;
class Cue;

/// Freezes the units that touch its collider for its card's "freeze_duration". It tries each unit once.
class FreezeUnit : public CardBehaviour {
public:
    void SimAwake() override;
    void SimStart(const SimulationTick& tick) override { m_FreezeTime = CardDetails->Stat("freeze_duration"); }
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;

private:
    void OnTouch(const GameObject& other);

    Ref<Cue> m_FreezeSound;
    /// Whether its own side's units freeze too.
    bool FreezeTeam = false;
    /// It ends with the frame of its first try.
    bool DestroyOnFreeze = true;
    bool m_IgnoreResistances = false;

    Fixed64 m_FreezeTime;
    Ref<IFixedCollider> m_Collider;
    DamageBlackboard m_HasDamaged;

    DESCRIBE(FreezeUnit, CardBehaviour, m_FreezeSound, FreezeTeam, DestroyOnFreeze, m_IgnoreResistances);
};

} // namespace Stonefray
