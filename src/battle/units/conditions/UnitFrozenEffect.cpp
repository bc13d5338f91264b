/*
 * Puts ice at a frozen unit, ages it in each update and tells its looks the new scale. At the end
 * of LifeTime it announces the fading and books its own destruction.
 */
#include "battle/units/conditions/UnitFrozenEffect.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/look/Look.h"
#include "battle/units/UnitControl.h"
#include "foundation/MathFixed.h"

namespace Stonefray {

void UnitFrozenEffect::Spawn(UnitBehaviour& unit, Fixed64 frozenTime) {
    if (UnitFrozenEffect* ice = GameManager::Sim()->Spawn(UnitControl::Instance()->m_FrozenEffect, unit.Position())) {
        ice->LifeTime = frozenTime;
        ice->SetUnit(unit);
    }
}

void UnitFrozenEffect::SetUnit(UnitBehaviour& unit) {
    m_unit = &unit;
    m_defaultScale = unit.OriginalModelScale();
}

void UnitFrozenEffect::SimUpdate(const SimulationTick& tick) {
    constexpr Fixed64 LingerSeconds = 5;
    const bool unitIsAlive = m_unit && m_unit->IsAlive();
    m_timeAlive += tick.m_FixedDeltaTime;
    // Losing the unit moves the age straight to LifeTime, so melting starts at once. Max keeps ice
    // that is already melting from going back.
    if (!unitIsAlive)
        m_timeAlive = MathFixed::Max(m_timeAlive, LifeTime);
    TellLooks(Owner(), {.kind = LookEvent::Kind::Sized, .at = ShellScale(unitIsAlive)});

    // The exchange runs only once the time is up, so fading and destruction are ordered once,
    // though updates go on while the ice lingers.
    if (m_timeAlive >= LifeTime && !std::exchange(m_markedForDestroy, true)) {
        TellLooks(Owner(), {LookEvent::Kind::Fading});
        tick.m_Simulation->Destroy(&Owner(), LingerSeconds);
    }
}

Vector3 UnitFrozenEffect::ShellScale(bool unitIsAlive) const {
    constexpr float MeltSeconds = 2;
    const float unmelted = 1 - Clamp01((m_timeAlive - LifeTime).ToFloat() / MeltSeconds);
    // With LifeTime 4 and a living unit, age 1 gives a height of 0.75 at full width. Without one,
    // age 5 gives 0.5 on all three axes.
    const float height = unitIsAlive ? 1 - InverseLerp(0, LifeTime.ToFloat(), m_timeAlive.ToFloat()) : unmelted;
    return m_defaultScale * Vector3(unmelted, unmelted, height);
}

} // namespace Stonefray
