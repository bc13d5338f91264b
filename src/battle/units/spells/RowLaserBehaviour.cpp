/*
 * Damages whatever has health in one row, a little each tick, until its time is up. SimStart notes
 * the cell it was dropped on and then moves the object aside, so SimUpdate works from the noted
 * cell and not from its own position. No side is checked here.
 */
#include "battle/units/spells/RowLaserBehaviour.h"

#include "battle/sim/board/FixedCollider.h"
#include "battle/units/combat/HealthComponent.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {

void RowLaserBehaviour::SimStart(const SimulationTick& tick) {
    m_Timer = CardDetails->Stat(DurationStat);
    m_DamagePerSecond = CardDetails->Stat(DamageStat);
    // Must come before the parking, which changes the x from which the cell is found.
    m_Cell = GameBoard::Instance()->GetCellCoordForPosition(Position());
    FixedTransform->m_Position.x = ParkingX;
}

void RowLaserBehaviour::SimUpdate(const SimulationTick& tick) {
    const GameBoard& board = *GameBoard::Instance();
    // Past this check the row is on the board, which the lookups below rely on.
    if ((m_Timer -= tick.m_FixedDeltaTime) <= 0 || !board.GetCell(m_Cell))
        return LeaveBattle();
    // At 30 per second and a tick of 0.1 seconds, each hit is 3.
    const Fixed64 damage = m_DamagePerSecond * tick.m_FixedDeltaTime;
    for (int lane = 0; lane < board.NumLanes(); ++lane)
        for (const Ref<IFixedCollider>& collider : board.GetCell(lane, m_Cell.m_CellZ)->m_Objects)
            if (auto* health = HealthComponent::Of(&collider->Owner()))
                health->Damage(&Owner(), damage, DamageType, DamageFlags);
}

void RowLaserBehaviour::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(m_Timer);
    serialiser.Serialise(Team->OwnerPlayerIndex());
    serialiser.Serialise(m_Cell.m_CellX);
    serialiser.Serialise(m_Cell.m_CellZ);
}

} // namespace Stonefray
