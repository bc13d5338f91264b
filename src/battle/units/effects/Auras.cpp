/*
 * Turns the area helper's enter and leave calls into stat modifiers that are added and taken back.
 * m_activeModifiers remembers which modifier went to which unit, so that leaving removes only what
 * this aura lent.
 */
#include "battle/units/effects/Auras.h"

namespace Stonefray {

void UnitAura::SimAwake() {
    m_Radius = CardDetails->Stat("radius").ToInt();
    // Both callbacks must be in place before the first Update, because the helper passes over an
    // empty one and does not report that arrival again.
    m_areaOfEffect.OnEnterArea = [this](UnitBehaviour& unit) { OnEnterArea(unit); };
    m_areaOfEffect.OnLeaveArea = [this](UnitBehaviour& unit) { OnLeaveArea(unit); };
}

void UnitAura::OnEnterArea(UnitBehaviour& unit) {
    if (const Ref<StatModifier> modifier = Affect(unit))
        m_activeModifiers.push_back({&unit, modifier});
}

void UnitAura::OnLeaveArea(UnitBehaviour& unit) {
    for (const Loan& loan : m_activeModifiers)
        if (loan.unit.Get() == &unit)
            unit.StatModifiers().RemoveModifier(loan.modifier);
    // This also drops the loans of units that fell inside.
    std::erase_if(m_activeModifiers, [](const Loan& loan) { return !loan.unit || !loan.modifier; });
}

Ref<StatModifier> AreaUnitSpeedModifier::Affect(UnitBehaviour& unit) const {
    // m_FriendlyFire skips the team test, so that the aura's own side is slowed as well.
    if (!m_FriendlyFire && TeamComponent::AreSameTeam(Team, unit.Team.Get()))
        return nullptr;
    return unit.StatModifiers().AddSpeedModifier(0, CardDetails->Stat("slow_percentage"));
}

Ref<StatModifier> AttackCooldownModifier::Affect(UnitBehaviour& unit) const {
    if (!TeamComponent::AreSameTeam(Team, unit.Team.Get()))
        return nullptr;
    return unit.StatModifiers().AddAttackCooldownModifier(0, CardDetails->Stat("cooldown_multiplier"));
}

} // namespace Stonefray
