#pragma once

#include "battle/sim/board/FixedCollider.h"
#include "battle/units/CardBehaviour.h"
#include "battle/units/combat/HealthComponent.h"

namespace Stonefray {

class IActorModel;
class IProjectileBehaviour;
class Cue;

/// The moving parts of the tower's model.
class TowerCannonVisual : public Component {
public:
    /// Turns about its own z; 180 degrees is straight ahead.
    Ref<GameObject> RotationController;
    /// Restarted at every shot.
    Ref<GameObject> BangParticleEffect;

    DESCRIBE(TowerCannonVisual, Component, RotationController, BangParticleEffect);
};

/// A building that shoots at the nearest enemy in a band of lanes ahead of it. Its aim is only for show.
class TowerCannonBehaviour : public CardBehaviour {
public:
    /// The numbers are hashed.
    enum class State { Spawning, Idle, TrackingTarget, Cooldown };

    void SimAwake() override;
    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;
    void Validate(Lint& lint) const override;

    State CurrentState() const { return m_State; }

private:
    const GameObject* FindTarget();
    void UpdateState(const SimulationTick& tick, const GameObject* target);
    void FireAt(const SimulationTick& tick, const FixVector3& targetPosition);
    void TurnBarrel(float share);
    void OnDamaged(GameObject* attacker, Fixed64 amount, DamageUtils::Type type, DamageUtils::Flags flags);
    void OnDeath(GameObject* attacker, DamageUtils::Flags flags);

    Ref<TowerCannonVisual> VisualTemplate;
    Ref<IProjectileBehaviour> ProjectileTemplate;
    Ref<Cue> FireSound, DeathSound, HurtSound;
    /// The lanes that it watches on each side of its own.
    int AttackLaneSkirt = 1;
    float YawSpeed = 30;
    float HealthBarHeight = 13;
    Fixed64 CannonBallSpawnHeight = Fixed64::FromFloat(1.95f);
    Fixed64 BarrelLength = 1;
    /// Degrees to each side.
    Fixed64 IdleYawRange = 45;
    /// It watches for nothing while it drops in.
    Fixed64 SpawnSeconds = Fixed64::One / 2;

    Ref<TowerCannonVisual> Visual;
    Ref<FixedBoxCollider> FixedCollider;
    Ref<IActorModel> View;

    /// The nearest and farthest rows that it watches, counted from its own.
    int MinAttackDistance = 3, AttackDistance = 8;
    State m_State = State::Spawning;
    Fixed64 m_SpawnTimer, m_AttackCooldown, m_RemainingAttackCooldown;
    Fixed64 m_IdleTimer, m_CurrentYaw;
    float m_ShownYaw = 0;
    bool m_HasFallen = false;
    std::vector<GameObject*> m_Candidates;

    DESCRIBE(TowerCannonBehaviour, CardBehaviour, VisualTemplate, ProjectileTemplate, FireSound, DeathSound, HurtSound,
             AttackLaneSkirt, YawSpeed, HealthBarHeight, CannonBallSpawnHeight, BarrelLength, IdleYawRange,
             SpawnSeconds);
};

} // namespace Stonefray
