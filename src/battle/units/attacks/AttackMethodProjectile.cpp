/*
 * Launches a projectile from a unit, and limits the shots where the card gives an ammo stat. The
 * projectile is spawned first and fired at once after, since firing gives it its speed, side and
 * card.
 */
#include "battle/units/attacks/AttackMethodProjectile.h"

#include "battle/sim/Simulation.h"
#include "battle/units/Effects.h"
#include "battle/units/attacks/Projectiles.h"

namespace Stonefray {

// The target is not read: the shot just flies forward.
bool AttackMethodProjectile::PerformAttack(GameObject* target, const SimulationTick& tick) {
    constexpr Fixed64 HandHeight = Fixed64::One / 2;
    const UnitBehaviour& unit = ParentBehaviour();
    const TeamComponent& team = *unit.Team;
    // Multiplying by the direction keeps the offset relative to the facing: -0.3 gives z - 0.3 for
    // direction 1 and z + 0.3 for -1.
    const FixVector3 start = unit.Position() + FixVector3(0, HandHeight, SpawnOffset * team.GetDirection());
    IProjectileBehaviour* shot =
        tick.m_Simulation->Spawn(m_ProjectileTemplate, start, Effects::FacingOf(team.OwnerPlayerIndex()));
    if (shot)
        shot->Fire(&unit.Owner(), start, team.GetForward());
    return shot != nullptr;
}

void AttackMethodFiniteProjectile::Init(UnitBehaviour& unit) {
    AttackMethodProjectile::Init(unit);
    m_Ammo = unit.CardDetails->Stat(AmmoStat).ToInt();
}

std::vector<std::string_view> AttackMethodFiniteProjectile::RequiredStats() const {
    std::vector<std::string_view> stats = AttackMethodProjectile::RequiredStats();
    stats.push_back(AmmoStat);
    return stats;
}

} // namespace Stonefray
