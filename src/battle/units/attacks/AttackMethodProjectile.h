#pragma once

#include "battle/units/attacks/IUnitAttackMethod.h"

namespace Stonefray {

class IProjectileBehaviour;

/// Fires down the unit's lane. The shot hits whatever it meets first.
class AttackMethodProjectile : public IUnitAttackMethod {
public:
    bool PerformAttack(GameObject* target, const SimulationTick& tick) override;
    /// For loading its assets ahead of the first shot.
    IProjectileBehaviour* ProjectileTemplate() const { return m_ProjectileTemplate.Get(); }

private:
    Ref<IProjectileBehaviour> m_ProjectileTemplate;
    /// Forward from the unit's centre. It starts behind, so that it cannot miss an enemy that stands very close.
    Fixed64 SpawnOffset = Fixed64(-3) / 10;

    DESCRIBE(AttackMethodProjectile, IUnitAttackMethod, m_ProjectileTemplate, SpawnOffset);
};

/// When the shots run out, the unit falls back on its next attack.
class AttackMethodFiniteProjectile : public AttackMethodProjectile {
public:
    void Init(UnitBehaviour& unit) override;
    bool CanAttack() const override { return m_Ammo > 0; }
    void PostAttack() override { --m_Ammo; }
    std::vector<std::string_view> RequiredStats() const override;

private:
    std::string AmmoStat = "ammo";

    int m_Ammo = 0;

    DESCRIBE(AttackMethodFiniteProjectile, AttackMethodProjectile, AmmoStat);
};

} // namespace Stonefray
