#pragma once

#include "battle/sim/features/IGameFeature.h"
#include "foundation/MathFixed.h"

namespace Stonefray {

/// Counts the seconds of play, from the end of the intro on. It is SuddenDeath that acts when they run out.
class GameClock : public IGameFeature {
public:
    bool EnableTimeLimit = true;

    void Init(Simulation& sim) override;
    void SimUpdate(const SimulationTick& tick) override;

    Fixed64 GameTime() const { return m_gameTime; }
    void SetGameTime(Fixed64 seconds) { m_gameTime = seconds; }
    Fixed64 GameLengthSeconds() const { return m_gameLength; }
    Fixed64 GameTimeRemaining() const { return MathFixed::Max(0, m_gameLength - m_gameTime); }
    void SetGameTimeRemaining(Fixed64 seconds) { m_gameTime = m_gameLength - seconds; }
    void Disable();

private:
    Fixed64 m_gameTime;
    Fixed64 m_gameLength;
    bool m_hasStarted = false;

    DESCRIBE(GameClock, IGameFeature);
};

} // namespace Stonefray
