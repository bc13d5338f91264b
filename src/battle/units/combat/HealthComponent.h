#pragma once

#include "battle/sim/SimBehaviour.h"
#include "battle/units/combat/DamageUtils.h"

namespace Stonefray {

/// The hit points of a unit, block or tower. Every hit in the game goes through Damage. It hashes nothing itself:
/// its owner does.
class HealthComponent : public SimBehaviour {
public:
    /// Any hit that landed, with its attacker and its amount; any death by a hit.
    static inline thread_local Event<HealthComponent&, GameObject*, Fixed64> OnDamageDone;
    static inline thread_local Event<HealthComponent&, GameObject*> OnKill;

    Event<HealthComponent&> OnSimStarted;
    /// A hit that it survived.
    Event<GameObject*, Fixed64, DamageUtils::Type, DamageUtils::Flags> OnDamaged;
    Event<GameObject*, DamageUtils::Flags> OnDeath;
    Event<GameObject*, Fixed64> OnHealed;
    Event<> OnHealthChanged;

    Fixed64 HitPoints, MaxHitPoints;
    /// Per second.
    Fixed64 HitPointDecay;
    int ShieldHitsRemaining = 0;
    DamageUtils::TakeDamageFlags TakeDamageFlags = DamageUtils::TakeDamageFlags::None;
    std::function<bool()> CanTakeDamage, CanBeHealed;
    std::function<Fixed64(Fixed64 baseDamage, DamageUtils::Type)> GetAdjustedDamage;

    std::string SimName() const override { return Owner().Name() + "|Health"; }
    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;

    bool IsAlive() const { return HitPoints > 0; }
    bool IsDead() const { return !IsAlive(); }
    /// True if the hit landed.
    bool Damage(GameObject* attacker, Fixed64 baseDamage, DamageUtils::Type type, DamageUtils::Flags flags);
    /// True if the hit points rose.
    bool Heal(GameObject* healer, Fixed64 amount);
    /// Nothing prevents this, and the statistics do not count it.
    void Kill(GameObject* attacker, DamageUtils::Flags flags);

    /// Shields do not stack.
    void SetShieldValueWhenZero(int hits) {
        if (ShieldHitsRemaining == 0)
            ShieldHitsRemaining = hits;
    }
    void DecrementShieldValue() { --ShieldHitsRemaining; }

    /// The one on an object or below it.
    static HealthComponent* Of(const GameObject* object) {
        return object ? object->GetComponentInChildren<HealthComponent>() : nullptr;
    }

    DESCRIBE(HealthComponent, SimBehaviour, HitPoints, MaxHitPoints, TakeDamageFlags);
};

} // namespace Stonefray
