/*
 * Runs one attack cycle by counting down timers in simulated time. Begin arms the contact and
 * animation timers; UpdateAttack is then called once per tick, strikes when the first runs out and
 * starts the cooldown when the second does. It returns true when the cooldown is over. The variant
 * without an animator replaces both timers with one delay but shares the strike and cooldown
 * steps.
 */
#include "battle/units/attacks/AttackingSubBehaviour.h"

#include "battle/sim/look/Cue.h"
#include "battle/units/Effects.h"
#include "engine/core/Lint.h"

namespace Stonefray {
namespace {

// The figures' attack clip is drawn to these.
constexpr Fixed64 ContactSeconds = Fixed64(2) / 10;
constexpr Fixed64 AnimationSeconds = Fixed64(4) / 10;

bool RunsOut(Fixed64& timer, const SimulationTick& tick) {
    return timer > 0 && (timer -= tick.m_FixedDeltaTime) <= 0;
}

} // namespace

void AttackingSubBehaviour::Init(UnitBehaviour& unit) {
    m_ParentBehaviour = &unit;
    m_AttackMethod->Init(unit);
}

void AttackingSubBehaviour::Begin() {
    m_AttackPhase = AttackPhase::Attacking;
    m_ContactFrameTimer = ContactSeconds;
    m_AnimCompleteTimer = AnimationSeconds;
    m_ParentBehaviour->TriggerAnimation("Attack");
    m_ParentBehaviour->PlaySound(m_BeginAttackSound);
}

bool AttackingSubBehaviour::UpdateAttack(const SimulationTick& tick) {
    if (RunsOut(m_ContactFrameTimer, tick))
        OnContactFrame(tick);
    if (RunsOut(m_AnimCompleteTimer, tick))
        BeginAttackCooldown();
    if (m_AttackPhase != AttackPhase::Cooldown && !m_ParentBehaviour->CurrentAttackingTarget())
        BeginAttackCooldown();
    return UpdateCooldown(tick);
}

void AttackingSubBehaviour::Validate(Lint& lint) const {
    if (!m_AttackMethod)
        lint.Error(*this, "an attack needs its AttackMethod");
    Effects::RequireLookOnly(lint, *this, m_SpawnOnContactSceneObject);
}

// The target is asked for at the moment of contact, not when the attack began. It may be null by
// then, so PerformAttack must accept that.
bool AttackingSubBehaviour::Strike(const SimulationTick& tick) {
    m_HasStruck = true;
    return m_AttackMethod->PerformAttack(m_ParentBehaviour->CurrentAttackingTarget(), tick);
}

void AttackingSubBehaviour::BeginAttackCooldown() {
    m_AttackPhase = AttackPhase::Cooldown;
    // The modifiers are applied once, here; a change during the cooldown first counts in the next
    // one.
    m_AttackCooldownTimer =
        m_ParentBehaviour->StatModifiers().GetModifiedAttackCooldown(m_AttackMethod->AttackCooldown());
    // The cooldown starts over when the target is lost half way, but one strike uses only one shot.
    if (std::exchange(m_HasStruck, false))
        m_AttackMethod->PostAttack();
}

bool AttackingSubBehaviour::UpdateCooldown(const SimulationTick& tick) {
    return m_AttackPhase == AttackPhase::Cooldown && (m_AttackCooldownTimer -= tick.m_FixedDeltaTime) <= 0;
}

void AttackingSubBehaviour::OnContactFrame(const SimulationTick& tick) {
    m_ParentBehaviour->PlaySound(Strike(tick) ? m_ContactFrameHitSound : m_ContactFrameMissSound);
    m_AttackPhase = AttackPhase::PostAttack;
    if (GameObject* effect = Effects::Show(m_SpawnOnContactSceneObject, m_ParentBehaviour->Position().ToVector3()))
        effect->SetRotation(Owner().Rotation());
}

void AttackingSubBehaviourNoAnimator::Begin() {
    AttackingSubBehaviour::Begin();
    m_AttackDelayTimer = m_AttackDelay;
}

// The base update is not called, so the contact and animation timers that Begin armed are never
// counted here.
bool AttackingSubBehaviourNoAnimator::UpdateAttack(const SimulationTick& tick) {
    if (!InAttackPhase())
        return UpdateCooldown(tick);
    if ((m_AttackDelayTimer -= tick.m_FixedDeltaTime) <= 0) {
        // Without a miss sound, a miss plays the hit sound.
        m_ParentBehaviour->PlaySound(Strike(tick) || !m_ContactFrameMissSound ? m_ContactFrameHitSound
                                                                              : m_ContactFrameMissSound);
        BeginAttackCooldown();
    }
    return false;
}

} // namespace Stonefray
