#pragma once

#include "battle/sim/board/FixedCollider.h"
#include "battle/units/CardBehaviour.h"
#include "battle/units/combat/DamageUtils.h"

namespace Stonefray {

/// What a unit or the tower shoots.
class IProjectileBehaviour : public CardBehaviour {
public:
    /// Right after it is spawned. It takes the shooter's side and card.
    virtual void Fire(const GameObject* owner, const FixVector3& spawnPosition, const FixVector3& direction);

protected:
    Fixed64 ProjectileSpeed = 6;
    FixVector3 Gravity;

    Fixed64 m_Attack;
    FixVector3 Velocity;

    DESCRIBE(IProjectileBehaviour, CardBehaviour, ProjectileSpeed, Gravity);
};

/// Flies past its own side, and bursts on anything else that has hit points, or where it leaves the board.
class FireballBehaviour : public IProjectileBehaviour {
public:
    void SimAwake() override {
        m_Collider = GetComponentInChildren<IFixedCollider>();
        m_Contacts.reserve(ContactsToExpect);
    }
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;

private:
    /// True if there was anything to hit, even if that took no damage.
    bool HitContacts();

    /// Spawned with its side and card where it bursts.
    Ref<GameObject> m_HitEffect;
    DamageUtils::Type m_DamageType = DamageUtils::Type::Generic;
    DamageUtils::Flags DamageFlags = DamageUtils::Flags::Default;

    /// Room made when it is spawned, so that its first hit allocates nothing.
    static constexpr int ContactsToExpect = 16;
    Ref<IFixedCollider> m_Collider;
    std::vector<FixedContact> m_Contacts;

    DESCRIBE(FireballBehaviour, IProjectileBehaviour, m_HitEffect, m_DamageType, DamageFlags);
};

/// The same, with a model that rolls.
class ThrownBombBehaviour : public FireballBehaviour {
public:
    void SimUpdate(const SimulationTick& tick) override;

private:
    Ref<GameObject> RollTransform;
    float Radius = 0.25f;

    DESCRIBE(ThrownBombBehaviour, FireballBehaviour, RollTransform, Radius);
};

} // namespace Stonefray
