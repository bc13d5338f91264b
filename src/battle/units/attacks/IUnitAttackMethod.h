#pragma once

// How an attack chooses and reaches its target; its AttackingSubBehaviour decides when. A method belongs on the unit's
// root, because it is the attacker whose team decides who may be hurt.

#include "battle/units/UnitBehaviour.h"

namespace Stonefray {

class IUnitAttackMethod : public Component {
public:
    /// The reach of a card that names none.
    static constexpr Fixed64 MinMeleeAttackRange = 0, MaxMeleeAttackRange = Fixed64(2) / 10;

    /// Reads its numbers from the unit's card.
    virtual void Init(UnitBehaviour& unit);
    virtual bool CanAttack() const { return true; }
    /// The nearest living enemy in range in the unit's lane, be it a unit or a block.
    virtual GameObject* GetBestEnemy();
    /// On the contact frame. False for a miss.
    virtual bool PerformAttack(GameObject* target, const SimulationTick& tick) = 0;
    /// The cooldown has begun.
    virtual void PostAttack() {}
    /// The stats that its card must have.
    virtual std::vector<std::string_view> RequiredStats() const { return {AttackStat, AttackCooldownStat}; }
    void Validate(Lint& lint) const override;

    bool IsInRange(const GameObject& target) const;
    bool CheckTargetStillGood(const GameObject* target) const;

    Fixed64 MinAttackRange() const { return m_MinAttackRange; }
    Fixed64 MaxAttackRange() const { return m_MaxAttackRange; }
    Fixed64 Attack() const { return m_Attack; }
    Fixed64 AttackCooldown() const { return m_AttackCooldown; }

protected:
    virtual bool CanAttackLane(int currentLane, int attackLane) const { return currentLane == attackLane; }
    UnitBehaviour& ParentBehaviour() const { return *m_parentBehaviour; }

private:
    bool IsLivingEnemy(const GameObject& object) const;

    std::string MinAttackRangeStat = "min_attack_range";
    std::string MaxAttackRangeStat = "max_attack_range";
    std::string AttackCooldownStat = "attack_cooldown";
    std::string AttackStat = "attack";

    Ref<UnitBehaviour> m_parentBehaviour;
    Fixed64 m_MinAttackRange, m_MaxAttackRange, m_Attack, m_AttackCooldown;

    DESCRIBE(IUnitAttackMethod, Component, MinAttackRangeStat, MaxAttackRangeStat, AttackCooldownStat, AttackStat);
};

} // namespace Stonefray
