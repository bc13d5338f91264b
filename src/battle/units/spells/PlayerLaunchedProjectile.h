#pragma once

#include "battle/units/CardBehaviour.h"

namespace Stonefray {

class Cue;

/// Flies straight from its owner's launch point to the cell on which it was dropped, and spawns its payload there.
class PlayerLaunchedProjectile : public CardBehaviour {
public:
    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;
    void Validate(Lint& lint) const override;

private:
    Ref<GameObject> m_SpawnOnLand;
    Fixed64 m_Speed;
    /// By player index.
    std::vector<FixVector3> m_StartingPositionMarkers;
    Ref<Cue> m_LaunchedSound;

    FixVector3 m_StartPosition, m_TargetPosition;
    Fixed64 m_LandingTime, m_Time;

    DESCRIBE(PlayerLaunchedProjectile, CardBehaviour, m_SpawnOnLand, m_Speed, m_StartingPositionMarkers,
             m_LaunchedSound);
};

} // namespace Stonefray
