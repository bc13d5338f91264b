/*
 * Checks in each update for units that touch its collider and tries to freeze each of them once,
 * adding ice and a sound where Freeze succeeds.
 */
#include "battle/units/effects/FreezeUnit.h"

#include "battle/sim/board/BoardCell.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/conditions/UnitFrozenEffect.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {

void FreezeUnit::SimAwake() {
    m_Collider = GetComponent<IFixedCollider>();
}

void FreezeUnit::SimUpdate(const SimulationTick& tick) {
    for (const Ref<BoardCell>& cell : m_Collider->CurrentCells())
        for (const Ref<IFixedCollider>& other : cell->m_Objects)
            if (other->Owner().Tag() == UnitBehaviour::Tag && other->IsColliding(*m_Collider))
                OnTouch(other->Owner());
}

void FreezeUnit::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(m_HasDamaged.Count());
}

void FreezeUnit::OnTouch(const GameObject& other) {
    auto* unit = other.GetComponent<UnitBehaviour>();
    // AddTarget comes last, so a teammate that is passed over is not recorded and can still be
    // frozen if it changes sides.
    if (!unit || (!FreezeTeam && TeamComponent::AreSameTeam(Team, &other)) || !m_HasDamaged.AddTarget(other))
        return;
    if (DestroyOnFreeze)
        LeaveBattle();
    // The ice gets the time that Freeze reports, which need not equal m_FreezeTime.
    if (Fixed64 frozenTime; unit->Freeze(m_IgnoreResistances, m_FreezeTime, frozenTime)) {
        UnitFrozenEffect::Spawn(*unit, frozenTime);
        unit->PlaySound(m_FreezeSound);
    }
}

} // namespace Stonefray
