#pragma once

// Effects never change a card's numbers. Each puts a modifier in one of the unit's lists and takes it out when it ends,
// and the unit applies the whole list whenever it needs the number.

#include "engine/core/GameObject.h"
#include "foundation/Fixed64.h"

namespace Stonefray {

/// First adds, then multiplies. A Ref to it reads as none once it has been removed.
struct StatModifier : Object {
    Fixed64 AddValue;
    Fixed64 MultiplyValue = 1;
    /// Shown on the unit for as long as the modifier lasts.
    Ref<GameObject> Effect;
};

class UnitBehaviourStatModifiers : public Component {
public:
    // `effect` is a look-only template.
    Ref<StatModifier> AddSpeedModifier(Fixed64 add, Fixed64 multiply, const GameObject* effect = nullptr) {
        return NewModifier(m_moveSpeedModifiers, add, multiply, effect);
    }
    Ref<StatModifier> AddAttackCooldownModifier(Fixed64 add, Fixed64 multiply, const GameObject* effect = nullptr) {
        return NewModifier(m_attackCooldownModifiers, add, multiply, effect);
    }
    Ref<StatModifier> AddAttackModifier(Fixed64 add, Fixed64 multiply, const GameObject* effect = nullptr) {
        return NewModifier(m_attackModifiers, add, multiply, effect);
    }

    // Modifiers apply in the order in which they were added. The result is never negative.
    Fixed64 GetModifiedSpeed(Fixed64 base) const { return AdjustValue(base, m_moveSpeedModifiers); }
    Fixed64 GetModifiedAttackCooldown(Fixed64 base) const { return AdjustValue(base, m_attackCooldownModifiers); }
    Fixed64 GetModifiedAttack(Fixed64 base) const { return AdjustValue(base, m_attackModifiers); }

    /// None is ignored.
    void RemoveModifier(const StatModifier* modifier);
    void ClearSpeedModifiers() { RemoveAllModifiers(m_moveSpeedModifiers); }
    void ClearAttackCooldownModifiers() { RemoveAllModifiers(m_attackCooldownModifiers); }
    void ClearAttackModifiers() { RemoveAllModifiers(m_attackModifiers); }

private:
    using List = std::vector<std::unique_ptr<StatModifier>>;

    static Fixed64 AdjustValue(Fixed64 base, const List& list);
    Ref<StatModifier> NewModifier(List& list, Fixed64 add, Fixed64 multiply, const GameObject* effect);
    void RemoveAllModifiers(const List& list);

    List m_moveSpeedModifiers, m_attackCooldownModifiers, m_attackModifiers;

    DESCRIBE(UnitBehaviourStatModifiers, Component);
};

} // namespace Stonefray
