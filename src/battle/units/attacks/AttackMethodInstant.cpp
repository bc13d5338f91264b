/*
 * Deals an attack's damage through an effect spawned afresh for that attack. AttackMethodInstant
 * places the template above the unit, has it take the owner and damage from that unit, and only
 * then asks it to hit, because the hit uses both.
 */
#include "battle/units/attacks/AttackMethodInstant.h"

#include "battle/sim/Simulation.h"

namespace Stonefray {

void IInstantAttackBehaviour::InitBehaviour(UnitBehaviour& owner) {
    m_ownerObject = &owner.Owner();
    m_damage = owner.CardDetails->Details()->GetAttackStat(AttackStat, owner.CardDetails->Level());
}

bool IInstantAttackBehaviour::PerformAttack(const FixVector3& sourcePosition, GameObject* target,
                                            const SimulationTick& tick) {
    HealthComponent* health = HealthComponent::Of(target);
    if (health)
        health->Damage(m_ownerObject, m_damage, DamageType, DamageFlags);
    return health != nullptr;
}

bool AttackMethodInstant::PerformAttack(GameObject* target, const SimulationTick& tick) {
    if (!target || !EffectTemplate)
        return false;
    const FixVector3 source = ParentBehaviour().Position() + FixVector3(0, EffectTemplateSpawnOffsetY, 0);
    IInstantAttackBehaviour& effect = *tick.m_Simulation->Spawn(EffectTemplate, source);
    effect.InitBehaviour(ParentBehaviour());
    effect.PerformAttack(source, target, tick);
    // The effect's own result is dropped, so a target without health still counts as a hit here.
    return true;
}

} // namespace Stonefray
