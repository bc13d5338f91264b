#pragma once

#include "battle/units/attacks/IUnitAttackMethod.h"

namespace Stonefray {

class AttackMethodMelee : public IUnitAttackMethod {
public:
    bool PerformAttack(GameObject* target, const SimulationTick& tick) override;

protected:
    virtual Fixed64 DamageAgainst(const HealthComponent& target) const { return Attack(); }

private:
    DamageUtils::Flags DamageFlags = DamageUtils::Flags::Default;

    DESCRIBE(AttackMethodMelee, IUnitAttackMethod, DamageFlags);
};

/// Breaks any block in the same number of hits, however strong it is.
class AttackMethodMeleeFixedBlockHits : public AttackMethodMelee {
public:
    void Validate(Lint& lint) const override;

private:
    Fixed64 DamageAgainst(const HealthComponent& target) const override;

    /// A share that does not divide exactly may leave a sliver for one more hit: prefer a power of two.
    int m_NumberOfHits = 1;

    DESCRIBE(AttackMethodMeleeFixedBlockHits, AttackMethodMelee, m_NumberOfHits);
};

} // namespace Stonefray
