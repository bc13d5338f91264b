#pragma once

#include "battle/units/CardBehaviour.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/effects/AreaOfEffectHelper.h"

namespace Stonefray {

/// Lends a stat modifier to the units within its card's "radius", until they leave or it ends.
class UnitAura : public CardBehaviour {
public:
    void SimAwake() override;
    void SimUpdate(const SimulationTick& tick) override { m_areaOfEffect.Update(Position(), m_Radius); }
    void SimOnDestroy() override { m_areaOfEffect.AllLeave(); }

protected:
    /// None for a unit that it leaves alone.
    virtual Ref<StatModifier> Affect(UnitBehaviour& unit) const = 0;

private:
    struct Loan {
        Ref<UnitBehaviour> unit;
        Ref<StatModifier> modifier;
    };

    void OnEnterArea(UnitBehaviour& unit);
    void OnLeaveArea(UnitBehaviour& unit);

    int m_Radius = 1;
    AreaOfEffectHelper<UnitBehaviour> m_areaOfEffect;
    std::vector<Loan> m_activeModifiers;

    DESCRIBE(UnitAura, CardBehaviour);
};

/// Slows enemies. "slow_percentage" is the share of their speed that they keep.
class AreaUnitSpeedModifier : public UnitAura {
    Ref<StatModifier> Affect(UnitBehaviour& unit) const override;

    bool m_FriendlyFire = false;

    DESCRIBE(AreaUnitSpeedModifier, UnitAura, m_FriendlyFire);
};

/// Multiplies the time between its friends' attacks by "cooldown_multiplier".
class AttackCooldownModifier : public UnitAura {
    Ref<StatModifier> Affect(UnitBehaviour& unit) const override;

    DESCRIBE(AttackCooldownModifier, UnitAura);
};

} // namespace Stonefray
