#pragma once

// The timing of one of a unit's attacks: wind-up, contact, follow-through, cooldown. It is counted in simulated time,
// so that both devices land each hit in the same frame; the animation only follows.

#include "battle/units/attacks/IUnitAttackMethod.h"

namespace Stonefray {

class AttackingSubBehaviour : public Component {
public:
    enum class AttackPhase { Attacking, PostAttack, Cooldown };

    void Init(UnitBehaviour& unit);
    /// Starts a new cycle, in whatever phase it is.
    virtual void Begin();
    /// True once the cooldown has run out.
    virtual bool UpdateAttack(const SimulationTick& tick);
    void Validate(Lint& lint) const override;

    IUnitAttackMethod& Method() const { return *m_AttackMethod; }
    bool IsIdle() const { return m_AttackPhase == AttackPhase::Cooldown && m_AttackCooldownTimer <= 0; }
    bool InAttackPhase() const { return m_AttackPhase == AttackPhase::Attacking; }
    bool CanAttack() const { return m_AttackMethod->CanAttack(); }
    GameObject* GetBestEnemy() const { return m_AttackMethod->GetBestEnemy(); }

protected:
    bool Strike(const SimulationTick& tick);
    void BeginAttackCooldown();
    bool UpdateCooldown(const SimulationTick& tick);

    Ref<Cue> m_BeginAttackSound, m_ContactFrameHitSound, m_ContactFrameMissSound;
    Ref<UnitBehaviour> m_ParentBehaviour;

private:
    void OnContactFrame(const SimulationTick& tick);

    Ref<IUnitAttackMethod> m_AttackMethod;
    /// Shown at the unit, facing its way.
    Ref<GameObject> m_SpawnOnContactSceneObject;

    AttackPhase m_AttackPhase = AttackPhase::Cooldown;
    Fixed64 m_ContactFrameTimer, m_AnimCompleteTimer, m_AttackCooldownTimer;
    bool m_HasStruck = false;

    DESCRIBE(AttackingSubBehaviour, Component, m_AttackMethod, m_SpawnOnContactSceneObject, m_BeginAttackSound,
             m_ContactFrameHitSound, m_ContactFrameMissSound);
};

/// Strikes after one delay of its own and goes straight into the cooldown. It never gives an attack up.
class AttackingSubBehaviourNoAnimator : public AttackingSubBehaviour {
public:
    void Begin() override;
    bool UpdateAttack(const SimulationTick& tick) override;

private:
    Fixed64 m_AttackDelay = 1;

    Fixed64 m_AttackDelayTimer;

    DESCRIBE(AttackingSubBehaviourNoAnimator, AttackingSubBehaviour, m_AttackDelay);
};

} // namespace Stonefray
