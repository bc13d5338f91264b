#pragma once

#include "battle/sim/features/IGameFeature.h"

namespace Stonefray {

class GameClock;
class Cue;

/// Ends the game when time is up. A tie may first get an overtime, which the first hit on a wall decides.
class SuddenDeath : public IGameFeature {
public:
    void Init(Simulation& sim) override;
    void SimUpdate(const SimulationTick& tick) override;

    bool InOvertime() const { return m_inOvertime; }

private:
    void BeginOvertime(const SimulationTick& tick);

    /// Shown from the start of overtime.
    std::vector<Ref<GameObject>> ActivateSceneObjects;
    Ref<Cue> BeginSound;

    Ref<GameClock> m_gameClock;
    bool m_enabled = false;
    bool m_inOvertime = false;

    DESCRIBE(SuddenDeath, IGameFeature, ActivateSceneObjects, BeginSound);
};

} // namespace Stonefray
