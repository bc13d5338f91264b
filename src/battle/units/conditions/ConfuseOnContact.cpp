/*
 * Walks the cells under its collider in each update and passes the owner of every object there to
 * OnContact. That confuses a new target with the duration and damage from this object's own card,
 * and clears its speed modifiers even if Confuse refused.
 */
#include "battle/units/conditions/ConfuseOnContact.h"

#include "battle/sim/board/BoardCell.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/conditions/Confusable.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {

void ConfuseOnContact::SimAwake() {
    m_Collider = GetComponent<IFixedCollider>();
    CardDetails = GetComponent<CardDetailsComponent>();
}

void ConfuseOnContact::SimUpdate(const SimulationTick& tick) {
    for (const Ref<BoardCell>& cell : m_Collider->CurrentCells())
        for (const Ref<IFixedCollider>& other : cell->m_Objects)
            OnContact(other->Owner());
}

void ConfuseOnContact::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(m_HasConfused.Count());
}

void ConfuseOnContact::OnContact(const GameObject& other) {
    auto* confusable = other.GetComponent<Confusable>();
    // Objects without a Confusable drop out before AddTarget, so they never enter m_HasConfused or
    // the count that SimGatherState writes.
    if (!confusable || !m_HasConfused.AddTarget(other))
        return;
    if (confusable->Confuse(CardDetails->Stat("confuse_duration"), CardDetails->Stat("damage_over_time")))
        PlayCue(m_sound, other.Position());
    // A boost must not carry it back at its own wall.
    if (const auto* unit = other.GetComponent<UnitBehaviour>())
        unit->StatModifiers().ClearSpeedModifiers();
}

} // namespace Stonefray
