#include "battle/units/attacks/AttackMethodMelee.h"

#include "battle/units/blocks/Block.h"
#include "engine/core/Lint.h"

namespace Stonefray {

bool AttackMethodMelee::PerformAttack(GameObject* target, const SimulationTick& tick) {
    HealthComponent* health = HealthComponent::Of(target);
    if (health)
        health->Damage(&Owner(), DamageAgainst(*health), DamageUtils::Type::Generic, DamageFlags);
    return health != nullptr;
}

void AttackMethodMeleeFixedBlockHits::Validate(Lint& lint) const {
    AttackMethodMelee::Validate(lint);
    if (m_NumberOfHits < 1)
        lint.Error(*this, "NumberOfHits must be at least 1");
}

Fixed64 AttackMethodMeleeFixedBlockHits::DamageAgainst(const HealthComponent& target) const {
    return target.GetComponent<Block>() ? target.MaxHitPoints / m_NumberOfHits : Attack();
}

} // namespace Stonefray
