/*
 * Moves projectiles and turns their contacts into damage. Fire sets the speed, place, side and
 * card, and must come before the first update, which relies on them. Each tick the fireball moves,
 * then looks for contacts, and leaves the battle once it bursts.
 */
#include "battle/units/attacks/Projectiles.h"

#include "battle/units/Effects.h"
#include "battle/units/combat/HealthComponent.h"
#include "data/cards/Deck.h"
#include "foundation/MathFixed.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {

void IProjectileBehaviour::Fire(const GameObject* owner, const FixVector3& spawnPosition, const FixVector3& direction) {
    Velocity = direction * ProjectileSpeed;
    FixedTransform->m_Position = spawnPosition;
    Team->CopyFrom(*TeamComponent::Of(owner));
    CardDetails->CopyFrom(*owner->GetComponentInChildren<CardDetailsComponent>());
    m_Attack = AttackValue(Deck::Card::AttackStat);
}

void FireballBehaviour::SimUpdate(const SimulationTick& tick) {
    FixVector3& position = FixedTransform->m_Position;
    // Velocity changes before position, so gravity acts within the same tick: from rest, -10 over
    // 0.1 seconds gives -1, and a drop of 0.1.
    Velocity += Gravity * tick.m_FixedDeltaTime;
    position += Velocity * tick.m_FixedDeltaTime;
    position.y = MathFixed::Max(position.y, 0);
    // Off the board the contacts are not tested, so it bursts without dealing contact damage.
    if (!Cell() || HitContacts()) {
        SpawnOffspring(m_HitEffect, position);
        LeaveBattle();
    }
}

void FireballBehaviour::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(Position());
    serialiser.Serialise(Velocity);
}

bool FireballBehaviour::HitContacts() {
    bool hit = false;
    m_Collider->Contacts(m_Contacts);
    // Every enemy touched in this tick is damaged, not just the first.
    for (const FixedContact& contact : m_Contacts) {
        const GameObject* other = &contact.m_Collider->Owner();
        if (auto* health = HealthComponent::Of(other); health && !TeamComponent::AreSameTeam(Team, other)) {
            health->Damage(&Owner(), m_Attack, m_DamageType, DamageFlags);
            hit = true;
        }
    }
    return hit;
}

void ThrownBombBehaviour::SimUpdate(const SimulationTick& tick) {
    FireballBehaviour::SimUpdate(tick);
    Effects::Roll(RollTransform, Radius, (ProjectileSpeed * Team->GetDirection()).ToFloat() * tick.m_DeltaTime);
}

} // namespace Stonefray
