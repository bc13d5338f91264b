/*
 * Runs a tower that drops in, sweeps its barrel while idle, and fires at the nearest enemy in its
 * band of rows. SimUpdate looks for a target, passes it to UpdateState, and then eases the model
 * towards m_CurrentYaw. The state goes from Spawning to Idle, then round through TrackingTarget
 * and Cooldown. Shots take their direction from the positions of tower and target, so the drawn
 * yaw has no effect on them. Damage and death come in through the HealthComponent's events, which
 * SimAwake subscribes to.
 */
#include "battle/units/tower/TowerCannonBehaviour.h"

#include "battle/sim/Simulation.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/look/ActorModel.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/Effects.h"
#include "battle/units/UnitControl.h"
#include "battle/units/attacks/Projectiles.h"
#include "battle/units/combat/Combat.h"
#include "engine/core/Lint.h"
#include "foundation/MathFixed.h"
#include "foundation/SceneObjects.h"
#include "foundation/serialisers/IBinarySerialiser.h"

#include <cmath>

namespace Stonefray {

void TowerCannonBehaviour::SimAwake() {
    Visual = Instantiate(VisualTemplate, &Owner());
    FixedCollider = GetComponent<FixedBoxCollider>();
    View = GetComponentInChildren<IActorModel>();
    if (View)
        View->SetModelSceneObject(&Visual->Owner());
    const Ref<HealthComponent> health = GetComponent<HealthComponent>();
    health->OnDeath.Add(this, &TowerCannonBehaviour::OnDeath);
    health->OnDamaged.Add(this, &TowerCannonBehaviour::OnDamaged);
}

void TowerCannonBehaviour::SimStart(const SimulationTick& tick) {
    m_AttackCooldown = CardDetails->Details()->GetAttackCooldownStat("attack_cooldown", CardDetails->Level());
    // The card's stats replace the default rows of 3 and 8 set in the class.
    AttackDistance = CardDetails->Stat("max_attack_range").ToInt();
    MinAttackDistance = CardDetails->Stat("min_attack_range").ToInt();
    if (Look* bar = Instantiate(UnitControl::Instance()->ActorHealthBarTemplate, &Owner()))
        TellLook(bar, {LookEvent::Kind::Attached, HealthBarHeight});
    m_CurrentYaw = MathFixed::ACos(Team->GetForward().z);
    // A share of 1 puts the model at its yaw at once, with no easing.
    TurnBarrel(1);
    m_SpawnTimer = SpawnSeconds;
    if (View)
        View->RunSpawnAnimation(SpawnSeconds);
}

void TowerCannonBehaviour::SimUpdate(const SimulationTick& tick) {
    // The board is searched only in the two states that use the result; UpdateState ignores the
    // null target in the others.
    const bool isWatching = m_State == State::Idle || m_State == State::TrackingTarget;
    UpdateState(tick, isWatching ? FindTarget() : nullptr);
    // The clamp keeps a long frame from overshooting. At a YawSpeed of 30, a frame of 0.02 seconds
    // covers 0.6 of the remaining turn, and one of 0.05 would give 1.5 but covers exactly all of
    // it.
    TurnBarrel(Clamp01(tick.m_DeltaTime * YawSpeed));
    // At the end of the frame, as the drop in view ends.
    if (m_State == State::Spawning && (m_SpawnTimer -= tick.m_FixedDeltaTime) <= 0)
        m_State = State::Idle;
}

void TowerCannonBehaviour::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(m_RemainingAttackCooldown);
    serialiser.Serialise(static_cast<int>(m_State));
}

void TowerCannonBehaviour::Validate(Lint& lint) const {
    CardBehaviour::Validate(lint);
    if (!VisualTemplate || !ProjectileTemplate || !GetComponent<FixedBoxCollider>() ||
        !GetComponentInChildren<IActorModel>())
        lint.Error(*this, "a tower needs a visual, a projectile, a box and a view of its model, such as ActorView");
    if (const auto* health = GetComponent<HealthComponent>();
        !health || health->TakeDamageFlags == DamageUtils::TakeDamageFlags::None)
        lint.Error(*this, "a tower needs a HealthComponent with TakeDamageFlags, or nothing can hurt it");
}

const GameObject* TowerCannonBehaviour::FindTarget() {
    const GameBoard& board = *GameBoard::Instance();
    const auto [x, z] = board.GetCellCoordForPosition(Position());
    const int direction = Team->GetDirection();
    const auto isEnemy = [this](const GameObject& object) {
        return object.GetComponent<HealthComponent>() && !TeamComponent::AreSameTeam(Team, &object);
    };
    // The search starts at the nearest row and gets the depth of the band, not the full range.
    // With rows 3 and 8 it starts 3 rows ahead, in the direction the team faces, and goes 5
    // further.
    Combat::GetNearestTargets(board.GetCell(x, z + MinAttackDistance * direction), direction, AttackLaneSkirt,
                              AttackDistance - MinAttackDistance, isEnemy, m_Candidates);
    return Combat::GetNearestTarget(*FixedCollider, direction, m_Candidates);
}

void TowerCannonBehaviour::UpdateState(const SimulationTick& tick, const GameObject* target) {
    constexpr int StraightAhead = 180;
    switch (m_State) {
    case State::Spawning: break;
    case State::Idle:
        // A target seen here is not fired at until the next tick, after a fresh search. Without
        // one, the yaw swings about 180, between 135 and 225 at a range of 45. m_IdleTimer stands
        // still in the other states, so the swing resumes where it stopped.
        if (target)
            m_State = State::TrackingTarget;
        else
            m_CurrentYaw = StraightAhead + Fixed64::FastSin(m_IdleTimer += tick.m_FixedDeltaTime) * IdleYawRange;
        break;
    case State::TrackingTarget:
        // If the target has gone since the last tick, the tower returns to Idle without a shot and
        // without a cooldown.
        m_State = target ? State::Cooldown : State::Idle;
        if (target)
            FireAt(tick, target->GetComponent<Stonefray::FixedTransform>()->m_Position);
        break;
    case State::Cooldown:
        // The way back to a shot leads through Idle and TrackingTarget, which adds two ticks. A
        // cooldown of 20 ticks therefore gives at best one shot every 22.
        if ((m_RemainingAttackCooldown -= tick.m_FixedDeltaTime) <= 0)
            m_State = State::Idle;
        break;
    }
}

void TowerCannonBehaviour::FireAt(const SimulationTick& tick, const FixVector3& targetPosition) {
    m_CurrentYaw = Combat::GetAngle(Team->GetForward(), Position(), targetPosition);
    const FixVector3 direction = (targetPosition - Position()).normal();
    // The muzzle lies above the tower and forward along the shot. With a height of 1.95 and a
    // length of 1, the factors below (0.704 together) put it about 1.37 up and 0.70 along.
    const FixVector3 offset = FixVector3(0, CannonBallSpawnHeight, 0) + direction * BarrelLength;
    // The two factors bring the offset down to the size at which the model is drawn.
    const FixVector3 muzzle = Position() + offset * Fixed64::FromFloat(0.88f) * Fixed64::FromFloat(0.8f);
    tick.m_Simulation->Spawn(ProjectileTemplate, muzzle)->Fire(&Owner(), muzzle, direction);
    m_RemainingAttackCooldown = m_AttackCooldown;

    if (View)
        View->SetAnimState("Bang");
    PlayCue(FireSound, Owner().Position());
    // Switched off and on again, so that an effect still active from the last shot starts over.
    DeactivateSceneObject(Visual->BangParticleEffect);
    ActivateSceneObject(Visual->BangParticleEffect);
}

void TowerCannonBehaviour::TurnBarrel(float share) {
    // The remainder lies between -180 and 180, so the barrel takes the shorter way round. From 350
    // to 10 it is +20, not -340, and a share of 0.5 gives 360. The shown yaw may grow past 360, as
    // the next remainder folds it back.
    m_ShownYaw += std::remainder(m_CurrentYaw.ToFloat() - m_ShownYaw, 360.0f) * share;
    Visual->RotationController->SetLocalEuler({0, 0, m_ShownYaw});
}

void TowerCannonBehaviour::OnDamaged(GameObject* attacker, Fixed64 amount, DamageUtils::Type type,
                                     DamageUtils::Flags flags) {
    // Damage flagged as DPS makes no hurt sound here.
    if (!DamageUtils::IsDPS(flags))
        PlayCue(HurtSound, Owner().Position());
}

void TowerCannonBehaviour::OnDeath(GameObject* attacker, DamageUtils::Flags flags) {
    // Its decay may report the death again in the same frame.
    if (std::exchange(m_HasFallen, true))
        return;
    Effects::Show(UnitControl::Instance()->m_DeathEffect, Position().ToVector3());
    PlayCue(DeathSound, Owner().Position());
    LeaveBattle();
}

} // namespace Stonefray
