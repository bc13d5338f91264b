#pragma once

#include "battle/sim/CardDetailsComponent.h"
#include "battle/sim/SimBehaviour.h"
#include "battle/sim/board/FixedCollider.h"
#include "battle/units/combat/DamageBlackboard.h"

namespace Stonefray {

class Cue;

/// Confuses every unit in its collider's cells, whichever side it is on. It tries each unit once.
class ConfuseOnContact : public SimBehaviour {
public:
    void SimAwake() override;
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;

private:
    void OnContact(const GameObject& other);

    Ref<Cue> m_sound;

    Ref<IFixedCollider> m_Collider;
    Ref<CardDetailsComponent> CardDetails;
    DamageBlackboard m_HasConfused;

    DESCRIBE(ConfuseOnContact, SimBehaviour, m_sound);
};

} // namespace Stonefray
