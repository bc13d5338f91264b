/*
 * Supplies the default targeting rules and card numbers that the attack methods share. Init must
 * run first, since the range checks use the unit and the reach it stores. GetBestEnemy picks a new
 * target, while CheckTargetStillGood tests one already chosen.
 */
#include "battle/units/attacks/IUnitAttackMethod.h"

#include "engine/core/Lint.h"

namespace Stonefray {

void IUnitAttackMethod::Init(UnitBehaviour& unit) {
    m_parentBehaviour = &unit;
    const CardDetailsComponent& card = *unit.CardDetails;
    m_MinAttackRange = card.Stat(MinAttackRangeStat, MinMeleeAttackRange);
    m_MaxAttackRange = card.Stat(MaxAttackRangeStat, MaxMeleeAttackRange);
    m_Attack = card.Details()->GetAttackStat(AttackStat, card.Level());
    m_AttackCooldown = card.Details()->GetAttackCooldownStat(AttackCooldownStat, card.Level());
}

GameObject* IUnitAttackMethod::GetBestEnemy() {
    return ParentBehaviour().GetNearest(
        m_MaxAttackRange, {}, [this](const GameObject& object) { return IsLivingEnemy(object) && IsInRange(object); });
}

void IUnitAttackMethod::Validate(Lint& lint) const {
    if (!GetComponent<UnitBehaviour>())
        lint.Error(*this, "an attack method belongs on its unit's root; elsewhere it has no team, and hurts friends");
}

bool IUnitAttackMethod::IsInRange(const GameObject& target) const {
    const std::optional<Fixed64> distance = ParentBehaviour().DistanceTo(target);
    // Both ends count as in range: with the default reach of 0 to 0.2, a target at exactly 0.2 can
    // be hit. A target with no distance is out of range.
    return distance && m_MinAttackRange <= *distance && *distance <= m_MaxAttackRange;
}

// Range is not tested here, so callers that care must also ask IsInRange. A target without a Unit
// component skips the lane test.
bool IUnitAttackMethod::CheckTargetStillGood(const GameObject* target) const {
    if (!target)
        return false;
    const auto* unit = target->GetComponent<Unit>();
    return (!unit || CanAttackLane(ParentBehaviour().Unit->m_CurrentLane, unit->m_CurrentLane)) &&
           IsLivingEnemy(*target);
}

bool IUnitAttackMethod::IsLivingEnemy(const GameObject& object) const {
    const auto* team = object.GetComponent<TeamComponent>();
    if (!team || TeamComponent::AreSameTeam(ParentBehaviour().Team, team))
        return false;
    const auto* health = object.GetComponent<HealthComponent>();
    return health && health->IsAlive();
}

} // namespace Stonefray
