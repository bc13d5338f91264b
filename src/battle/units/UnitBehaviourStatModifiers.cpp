/*
 * Keeps a unit's speed, cooldown and attack modifiers in three lists that own them, and works out
 * adjusted numbers on request. Adding a modifier also creates its effect under the unit, and
 * removing it destroys both.
 */
#include "battle/units/UnitBehaviourStatModifiers.h"

#include "foundation/MathFixed.h"

namespace Stonefray {

void UnitBehaviourStatModifiers::RemoveModifier(const StatModifier* modifier) {
    if (!modifier)
        return;
    Destroy(modifier->Effect);
    for (List* list : {&m_moveSpeedModifiers, &m_attackCooldownModifiers, &m_attackModifiers})
        if (std::erase_if(*list, [&](const auto& entry) { return entry.get() == modifier; }))
            return;
}

Fixed64 UnitBehaviourStatModifiers::AdjustValue(Fixed64 base, const List& list) {
    // Order matters: from 2, (+1, x2) then (+0, x0.5) gives 6, then 3; the other way round gives
    // 1, then 4.
    for (const auto& modifier : list)
        base = (base + modifier->AddValue) * modifier->MultiplyValue;
    return MathFixed::Max(base, 0);
}

Ref<StatModifier> UnitBehaviourStatModifiers::NewModifier(List& list, Fixed64 add, Fixed64 multiply,
                                                          const GameObject* effect) {
    StatModifier& modifier = *list.emplace_back(std::make_unique<StatModifier>());
    modifier.AddValue = add;
    modifier.MultiplyValue = multiply;
    modifier.Effect = Instantiate(effect, &Owner());
    return &modifier;
}

void UnitBehaviourStatModifiers::RemoveAllModifiers(const List& list) {
    // Ends because RemoveModifier shrinks this same list, which must therefore be one of the three
    // members.
    while (!list.empty())
        RemoveModifier(list.back().get());
}

} // namespace Stonefray
