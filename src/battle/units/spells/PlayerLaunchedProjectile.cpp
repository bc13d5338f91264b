/*
 * Carries a payload in a straight line over a time fixed at launch. SimStart takes the target from
 * the cell under the object, then moves the object to its owner's launch point. SimUpdate places
 * it by the share of the flight time gone by, and on landing spawns the payload and leaves the
 * battle.
 */
#include "battle/units/spells/PlayerLaunchedProjectile.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/board/BoardCell.h"
#include "battle/sim/look/Cue.h"
#include "engine/core/Lint.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {

void PlayerLaunchedProjectile::SimStart(const SimulationTick& tick) {
    const BoardCell* cell = Cell();
    if (!cell)
        Log::Error("PlayerLaunchedProjectile spawned off the board!");
    // Read before the move to the launch point below, after which Position() no longer gives the
    // drop point.
    m_TargetPosition = cell ? cell->Position() : Position();
    PlayCue(m_LaunchedSound, Owner().Position());
    FixedTransform->m_Position = m_StartPosition = m_StartingPositionMarkers.at(Team->OwnerPlayerIndex());
    // A distance of 12 at a speed of 4 takes 3 seconds. With no speed the time is 0, and it lands
    // on its first update.
    m_LandingTime = m_Speed > 0 ? FixVector3::Distance(m_StartPosition, m_TargetPosition) / m_Speed : 0;
}

void PlayerLaunchedProjectile::SimUpdate(const SimulationTick& tick) {
    m_Time += tick.m_FixedDeltaTime;
    FixedTransform->m_Position =
        FixVector3::Lerp(m_StartPosition, m_TargetPosition, m_LandingTime > 0 ? m_Time / m_LandingTime : 1);
    if (m_Time < m_LandingTime)
        return;
    if (SpawnOffspring(m_SpawnOnLand, Position()))
        tick.m_GameManager->ScreenShake(true, -1);
    LeaveBattle();
}

void PlayerLaunchedProjectile::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(m_Time);
    serialiser.Serialise(m_LandingTime);
    serialiser.Serialise(m_StartPosition);
    serialiser.Serialise(m_TargetPosition);
    serialiser.Serialise(Position());
}

void PlayerLaunchedProjectile::Validate(Lint& lint) const {
    CardBehaviour::Validate(lint);
    if (m_StartingPositionMarkers.size() != Simulation::MaxPeers || m_Speed <= 0)
        lint.Error(*this, "this needs a launch point for each player, and a speed");
}

} // namespace Stonefray
