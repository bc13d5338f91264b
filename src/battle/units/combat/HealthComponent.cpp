/*
 * Keeps hit points and announces their changes through events. Damage passes vetoes, adjustment
 * and shields before it takes anything off. Decay and Kill go round all of these and raise OnDeath
 * without OnDamageDone or OnKill.
 */
#include "battle/units/combat/HealthComponent.h"

#include "battle/sim/CardDetailsComponent.h"
#include "battle/units/combat/TeamComponent.h"
#include "data/GlobalConfig.h"
#include "foundation/MathFixed.h"

namespace Stonefray {

using DamageUtils::Flags;

void HealthComponent::SimStart(const SimulationTick& tick) {
    HitPointDecay = 0;
    if (const auto* card = GetComponent<CardDetailsComponent>()) {
        HitPoints = MaxHitPoints = card->Stat(Deck::Card::HitpointStat);
        // 100 hit points with a lifetime of 20 lose 5 a second; without a positive lifetime
        // nothing decays.
        if (const Fixed64 lifetime = card->Stat("hit_point_decay_time"); lifetime > 0)
            HitPointDecay = MaxHitPoints / lifetime;
    }
    OnSimStarted(*this);
}

void HealthComponent::SimUpdate(const SimulationTick& tick) {
    if (HitPointDecay <= 0)
        return;
    HitPoints -= HitPointDecay * tick.m_FixedDeltaTime;
    OnHealthChanged();
    if (IsDead())
        OnDeath(&Owner(), Flags::NoDeathResidual);
}

bool HealthComponent::Damage(GameObject* attacker, Fixed64 baseDamage, DamageUtils::Type type, Flags flags) {
    if (GlobalConfig::Debug::GodUnits() ||
        !ShouldTakeDamage(TakeDamageFlags, flags, TeamComponent::AreSameTeam(&Owner(), attacker)) || IsDead() ||
        (CanTakeDamage && !CanTakeDamage()))
        return false;
    const bool adjusted = GetAdjustedDamage && !Has(flags, Flags::IgnoreDamageAdjust);
    const Fixed64 amount = adjusted ? GetAdjustedDamage(baseDamage, type) : baseDamage;
    if (amount <= 0)
        return false;
    // A shield swallows a hit of whatever size, but one that adjustment has brought down to 0 has
    // already returned and costs no shield.
    if (ShieldHitsRemaining > 0) {
        DecrementShieldValue();
        return false;
    }

    HitPoints = MathFixed::Max(0, HitPoints - amount);
    if (IsAlive())
        OnDamaged(attacker, amount, type, flags);
    if (IsDead())
        OnDeath(attacker, flags);
    OnHealthChanged();
    OnDamageDone(*this, attacker, amount);
    // Asked afresh after the listeners have run: if one of them restores hit points, no kill is
    // reported.
    if (IsDead())
        OnKill(*this, attacker);
    return true;
}

bool HealthComponent::Heal(GameObject* healer, Fixed64 amount) {
    if (CanBeHealed && !CanBeHealed())
        return false;
    // From 95 of 100, healing by 10 stops at 100 and returns true, while OnHealed is still told
    // 10. At full health it returns false.
    const Fixed64 before = std::exchange(HitPoints, MathFixed::Min(HitPoints + amount, MaxHitPoints));
    const bool healed = HitPoints > before;
    if (healed)
        OnHealed(healer, amount);
    OnHealthChanged();
    return healed;
}

void HealthComponent::Kill(GameObject* attacker, Flags flags) {
    HitPoints = 0;
    OnDeath(attacker, flags);
    OnHealthChanged();
}

} // namespace Stonefray
