/*
 * Finds targets through the board cells they occupy and damages them in the name of the effect's
 * own object. DamageAreaOfEffect strikes in one update and then disables itself, DamageOnContact
 * looks for new targets in each update, and AreaDamagePerSecond charges whoever is inside for the
 * length of the tick. A collider can lie in several cells, so the first two filter targets through
 * a DamageBlackboard, and the last relies on its helper to list each component once.
 */
#include "battle/units/effects/AreaDamage.h"

#include "battle/units/Effects.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {

void DamageAreaOfEffect::SimStart(const SimulationTick& tick) {
    m_Damage = AttackValue(AttackStat);
    // Setting the lowest bit matches the halving in GetAffectedCells: a width of 4 shows as 5, and
    // 4 / 2 = 2 cells on either side of the centre also make 5.
    if (const BoardCell* cell = Cell(); cell && m_Shape == Shape::Rectangle)
        Effects::ShowDamageArea(cell->Owner().Position(), m_WidthInCells | 1, m_DepthInCells | 1);
}

void DamageAreaOfEffect::SimUpdate(const SimulationTick& tick) {
    if (!Enabled())
        return;
    DoDamage(Position());
    SetEnabled(false);
}

void DamageAreaOfEffect::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(Position().x);
    serialiser.Serialise(Position().z);
    serialiser.Serialise(Enabled());
}

GameBoard::Cells DamageAreaOfEffect::GetAffectedCells(const FixVector3& position) const {
    const GameBoard& board = *GameBoard::Instance();
    const GameBoard::CellCoord centre = board.GetCellCoordForPosition(position);
    GameBoard::Cells cells;
    // Coordinates that yield no cell are skipped, so a shape near the edge is cut off there. The
    // search keeps a cell from being listed twice.
    const auto addRectangle = [&](int halfWidth, int halfDepth) {
        for (int x = -halfWidth; x <= halfWidth; ++x)
            for (int z = -halfDepth; z <= halfDepth; ++z)
                if (BoardCell* cell = board.GetCell(centre.m_CellX + x, centre.m_CellZ + z);
                    cell && std::ranges::find(cells, cell) == cells.end())
                    cells.push_back(cell);
    };
    if (m_Shape == Shape::Cross) {
        // Both arms contain the centre cell. A cross of width 3 and depth 5 therefore has 7 cells,
        // not 8.
        addRectangle(m_WidthInCells / 2, 0);
        addRectangle(0, m_DepthInCells / 2);
    } else {
        addRectangle(m_WidthInCells / 2, m_DepthInCells / 2);
    }
    return cells;
}

void DamageAreaOfEffect::DoDamage(const FixVector3& position) const {
    // Lives for this one strike. Health is tested before AddTarget, so only objects that can be
    // hurt are recorded.
    DamageBlackboard seen;
    for (const BoardCell* cell : GetAffectedCells(position))
        for (const Ref<IFixedCollider>& collider : cell->m_Objects)
            if (auto* health = HealthComponent::Of(&collider->Owner()); health && seen.AddTarget(collider->Owner()))
                health->Damage(&Owner(), m_Damage, DamageType, DamageFlags);
}

void DamageOnContact::SimUpdate(const SimulationTick& tick) {
    for (const Ref<BoardCell>& cell : FixedCollider->CurrentCells())
        for (const Ref<IFixedCollider>& other : cell->m_Objects)
            OnContact(other->Owner());
}

void DamageOnContact::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(Blackboard->Count());
}

void DamageOnContact::OnContact(const GameObject& other) {
    // Recorded before the health test, so objects without health also raise the count that
    // SimGatherState writes.
    if (!Blackboard->AddTarget(other))
        return;
    if (auto* health = HealthComponent::Of(&other))
        health->Damage(&Owner(), CardDetails->Card().Attack, m_DamageType, DamageFlags);
}

void AreaDamagePerSecond::SimStart(const SimulationTick& tick) {
    m_DamagePerSecond = AttackValue(AttackStat);
    m_StartPosition = Position();
}

void AreaDamagePerSecond::SimUpdate(const SimulationTick& tick) {
    // Must run before the damage, as it rebuilds the list that EachAffectedObject walks.
    m_affectedObjects.Update(m_AllowMoving ? Position() : m_StartPosition, m_Radius);
    m_affectedObjects.EachAffectedObject([&](HealthComponent& health) {
        // At 50 damage a second, a tick of 0.1 seconds takes 5.
        health.Damage(&Owner(), m_DamagePerSecond * tick.m_FixedDeltaTime, m_DamageType,
                      DamageFlags | DamageUtils::Flags::IsDamagePerSecond);
    });
}

void AreaDamagePerSecond::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(Position().x);
    serialiser.Serialise(Position().z);
    serialiser.Serialise(m_DamagePerSecond);
}

} // namespace Stonefray
