/*
 * Runs a timed change of sides. Confuse flips the unit's owner and starts the timer; SimUpdate
 * then counts it down, damages the unit, and flips the owner back on the update that brings the
 * timer to zero or below.
 */
#include "battle/units/conditions/Confusable.h"

#include "battle/sim/board/FixedTransform.h"
#include "battle/units/Effects.h"
#include "battle/units/UnitControl.h"
#include "battle/units/conditions/ConfuseVisuals.h"
#include "foundation/SceneObjects.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {

void Confusable::SimAwake() {
    Team = GetComponent<TeamComponent>();
    Health = GetComponent<HealthComponent>();
}

void Confusable::SimUpdate(const SimulationTick& tick) {
    using DamageUtils::Flags;
    if (m_ConfuseTimeRemaining <= 0)
        return;
    m_ConfuseTimeRemaining -= tick.m_FixedDeltaTime;
    // The last update still deals a full tick of damage: with 0.05 seconds left and a tick of 0.1,
    // it charges for 0.1.
    Health->Damage(&Owner(), m_damageOverTime * tick.m_FixedDeltaTime, DamageUtils::Type::Generic,
                   Flags::IsDamagePerSecond | Flags::DamageUnits);
    if (m_ConfuseTimeRemaining <= 0) {
        SafeDestroy(m_confuseObject);
        SwapTeam();
    }
}

void Confusable::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(m_ConfuseTimeRemaining);
}

bool Confusable::Confuse(Fixed64 confuseTime, Fixed64 damageOverTime) {
    SafeDestroy(m_confuseObject);
    if (!Team->CanChange())
        return false;
    m_ConfuseTimeRemaining = confuseTime;
    m_damageOverTime = damageOverTime;
    if (ConfuseVisuals* marker = Instantiate(UnitControl::Instance()->m_UnitConfusedActiveEffect, &Owner())) {
        m_confuseObject = &marker->Owner();
        // Init must come before SwapTeam, so that the marker is already listening to OnTeamChanged
        // when the owner changes.
        marker->Init(confuseTime, *Team, *this);
    }
    SwapTeam();
    return true;
}

void Confusable::SwapTeam() {
    if (!Team->CanChange())
        return;
    // Only players 0 and 1 exist here, so swapping twice restores the first owner.
    Team->SetOwnerPlayerIndex(Team->OwnerPlayerIndex() == 0 ? 1 : 0);
    Effects::Show(UnitControl::Instance()->m_UnitConfusedParticleEffect,
                  GetComponent<FixedTransform>()->m_Position.ToVector3() + Effects::AboveGround);
}

} // namespace Stonefray
