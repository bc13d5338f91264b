/*
 * Moves an object forwards at its card's speed and turns its model to match. Each update spends
 * some of the time, takes a step, and then looks at the cell it has reached. Both the timer and
 * that cell can end the roll.
 */
#include "battle/units/spells/Rollers.h"

#include "battle/sim/board/BoardCell.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/Effects.h"
#include "battle/units/UnitControl.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {

void RollerBehaviour::SimStart(const SimulationTick& tick) {
    m_timer = CardDetails->Stat(DurationStat);
    m_moveSpeed = CardDetails->Stat(MoveSpeedStat);
    PlayCue(SpawnSound, Owner().Position());
}

void RollerBehaviour::SimUpdate(const SimulationTick& tick) {
    // The tick that uses up the time makes no step.
    if ((m_timer -= tick.m_FixedDeltaTime) <= 0)
        return LeaveBattle();
    const FixVector3 step = (Team->GetForward() * m_moveSpeed) * tick.m_FixedDeltaTime;
    FixedTransform->m_Position += step;
    Effects::Roll(RollTransform, Radius, step.z.ToFloat());

    const BoardCell* cell = Cell();
    // Its own end zone does not stop it, so it can start from there.
    if (!cell || (cell->m_Type == BoardCell::Type::EndZone && cell->m_OwnerPlayerIndex != Team->OwnerPlayerIndex()))
        LeaveBattle();
}

void RollerBehaviour::SimOnDestroy() {
    Effects::Show(UnitControl::Instance()->m_DeathEffect, Position().ToVector3());
    PlayCue(DeathSound, Owner().Position());
}

void RollerBehaviour::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(m_timer);
    serialiser.Serialise(Team->OwnerPlayerIndex());
}

} // namespace Stonefray
