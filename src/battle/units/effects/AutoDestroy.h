#pragma once

#include "battle/sim/SimBehaviour.h"

namespace Stonefray {

/// Ends a simulated object after its lifetime. One below another takes over that one's lifetime.
class AutoDestroy : public SimBehaviour {
public:
    void SimAwake() override;
    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;
    void Validate(Lint& lint) const override;

    /// Lets it shrink away first, if it does that.
    void DestroyNow(const SimulationTick& tick);

private:
    void ShowEnding(Fixed64 timeLeft) const;

    /// In seconds; 0 is for ever.
    Fixed64 m_Lifetime;
    /// Replaces that: a number of milliseconds, or the name of one of the card's stats.
    std::string m_LifeTimeSource;
    /// For its last AnimOutTime seconds its looks are told that it is shrinking away.
    bool m_AutoScaleOut = false;
    /// The look that shrinks. Only an object made with one is given time to shrink when it is ended early.
    Ref<GameObject> m_AutoScaleObject;
    Fixed64 AnimOutTime = Fixed64::One / 4;

    Fixed64 m_Timer;
    /// Taken as it is made, from its template, and so alike on every device whatever becomes of its looks later.
    bool m_HasScaleObject = false;

    DESCRIBE(AutoDestroy, SimBehaviour, m_Lifetime, m_LifeTimeSource, m_AutoScaleOut, m_AutoScaleObject, AnimOutTime);
};

} // namespace Stonefray
