/*
 * Strikes every enemy with health in the row ahead, across the attack's width, and in the cells
 * the unit itself occupies. Choosing a target and attacking both gather the area afresh into one
 * reused list, so a blow lands on whoever is there at that moment, not only on the chosen target.
 */
#include "battle/units/attacks/AttackAreaDamage.h"

#include "battle/sim/board/GameBoard.h"
#include "battle/units/Effects.h"
#include "engine/core/Lint.h"

namespace Stonefray {

GameObject* AttackAreaDamage::GetBestEnemy() {
    const auto& targets = GetTargetsInArea();
    // The front is the first found: cells ahead come before the unit's own, starting from the
    // lowest lane.
    return targets.empty() ? nullptr : &targets.front()->Owner();
}

void AttackAreaDamage::Init(UnitBehaviour& unit) {
    constexpr int TargetsToExpect = 16;
    IUnitAttackMethod::Init(unit);
    m_Targets.reserve(TargetsToExpect);
}

bool AttackAreaDamage::PerformAttack(GameObject* target, const SimulationTick& tick) {
    bool hit = false;
    // Uses |= so that each target is damaged even after one has been hit. The loop walks the
    // shared list, which mustn't be gathered again meanwhile.
    for (HealthComponent* health : GetTargetsInArea())
        hit |= health->Damage(&Owner(), Attack(), m_DamageType, DamageFlags);
    if (const BoardCell* ahead = CellAhead(0))
        Effects::ShowDamageArea(ahead->Position().ToVector3(), m_WidthInCells, 1);
    return hit;
}

void AttackAreaDamage::Validate(Lint& lint) const {
    IUnitAttackMethod::Validate(lint);
    if (m_WidthInCells % 2 != 1)
        lint.Error(*this, "WidthInCells must be odd, so that the unit's lane is the middle one");
}

bool AttackAreaDamage::CanAttackLane(int currentLane, int attackLane) const {
    return std::abs(attackLane - currentLane) <= LanesEachSide();
}

BoardCell* AttackAreaDamage::CellAhead(int laneOffset) const {
    const Unit& unit = ParentBehaviour().GetUnit();
    return GameBoard::Instance()->GetCell(unit.m_CurrentLane + laneOffset, unit.m_CurrentRow + unit.GetDirection());
}

const std::vector<HealthComponent*>& AttackAreaDamage::GetTargetsInArea() {
    m_Targets.clear();
    // Lanes beyond the board's edge give no cell, which AddTargetsIn skips.
    for (int offset = -LanesEachSide(); offset <= LanesEachSide(); ++offset)
        AddTargetsIn(CellAhead(offset));
    for (const BoardCell* cell : ParentBehaviour().FixedCollider->CurrentCells())
        AddTargetsIn(cell);
    return m_Targets;
}

void AttackAreaDamage::AddTargetsIn(const BoardCell* cell) {
    if (!cell)
        return;
    for (const Ref<IFixedCollider>& collider : cell->m_Objects) {
        if (TeamComponent::AreSameTeam(ParentBehaviour().Team, &collider->Owner()))
            continue;
        auto* health = collider->GetComponent<HealthComponent>();
        // A collider can lie in several cells; listing its health once keeps one attack from
        // damaging it twice.
        if (health && std::ranges::find(m_Targets, health) == m_Targets.end())
            m_Targets.push_back(health);
    }
}

} // namespace Stonefray
