#pragma once

#include "battle/units/attacks/IUnitAttackMethod.h"

namespace Stonefray {

/// An effect that hits at once, and may then live on by its own rules.
class IInstantAttackBehaviour : public Component {
public:
    virtual void InitBehaviour(UnitBehaviour& owner);
    /// False if the target is none or has no health.
    virtual bool PerformAttack(const FixVector3& sourcePosition, GameObject* target, const SimulationTick& tick);

protected:
    /// The unit that attacks.
    Ref<GameObject> m_ownerObject;

private:
    std::string AttackStat = "attack";
    DamageUtils::Type DamageType = DamageUtils::Type::Generic;
    DamageUtils::Flags DamageFlags = DamageUtils::Flags::Default;

    Fixed64 m_damage;

    DESCRIBE(IInstantAttackBehaviour, Component, AttackStat, DamageType, DamageFlags);
};

/// Spawns a fresh effect for every attack, and lets that do the damage.
class AttackMethodInstant : public IUnitAttackMethod {
public:
    bool PerformAttack(GameObject* target, const SimulationTick& tick) override;

private:
    Ref<IInstantAttackBehaviour> EffectTemplate;
    Fixed64 EffectTemplateSpawnOffsetY;

    DESCRIBE(AttackMethodInstant, IUnitAttackMethod, EffectTemplate, EffectTemplateSpawnOffsetY);
};

} // namespace Stonefray
