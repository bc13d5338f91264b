/*
 * Counts m_Timer up to m_Lifetime and then destroys the object, with an optional shrinking phase
 * just before. SimAwake settles the lifetime from the source text or card, and SimStart may
 * replace it with that of an enclosing AutoDestroy.
 */
#include "battle/units/effects/AutoDestroy.h"

#include "battle/sim/CardDetailsComponent.h"
#include "battle/sim/Simulation.h"
#include "battle/sim/look/Look.h"
#include "engine/core/Lint.h"
#include "engine/core/Text.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {

void AutoDestroy::SimAwake() {
    const auto* card = GetComponentInChildren<CardDetailsComponent>();
    // A number wins over a stat name: "1500" gives 1.5 seconds.
    if (const auto milliseconds = Text::ParseInt(m_LifeTimeSource))
        m_Lifetime = Fixed64(*milliseconds) / 1000;
    else if (card && card->m_Card)
        m_Lifetime = card->Stat(m_LifeTimeSource, m_Lifetime);
    m_HasScaleObject = static_cast<bool>(m_AutoScaleObject);
}

void AutoDestroy::SimStart(const SimulationTick& tick) {
    const GameObject* parent = Owner().Parent();
    if (const auto* container = parent ? parent->GetComponentInParent<AutoDestroy>() : nullptr)
        m_Lifetime = container->m_Lifetime;
}

void AutoDestroy::SimUpdate(const SimulationTick& tick) {
    // With a lifetime of 0 this returns from the first update on, so the timer never ends the
    // object. It also prevents a second Destroy after expiry.
    if (m_Timer >= m_Lifetime)
        return;
    m_Timer += tick.m_FixedDeltaTime;
    const Fixed64 timeLeft = m_Lifetime - m_Timer;
    if (timeLeft <= 0)
        tick.m_Simulation->Destroy(&Owner());
    else if (m_AutoScaleOut && timeLeft < AnimOutTime)
        ShowEnding(timeLeft);
}

void AutoDestroy::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(m_Timer);
    serialiser.Serialise(m_Lifetime);
}

void AutoDestroy::Validate(Lint& lint) const {
    if (m_Lifetime < 0)
        lint.Error(*this, "a lifetime cannot be negative");
}

void AutoDestroy::DestroyNow(const SimulationTick& tick) {
    // With a lifetime of 10, a timer at 3 and AnimOutTime 0.25, the timer jumps to 9.75 and
    // SimUpdate finishes the job.
    if (m_AutoScaleOut && m_HasScaleObject && m_Lifetime - m_Timer > AnimOutTime)
        m_Timer = m_Lifetime - AnimOutTime;
    else
        tick.m_Simulation->Destroy(&Owner());
}

void AutoDestroy::ShowEnding(Fixed64 timeLeft) const {
    // Falls from 1 towards 0: 0.1 seconds left out of 0.25 gives 0.4.
    TellLooks(Owner(), {LookEvent::Kind::Shrinking, (timeLeft / AnimOutTime).ToFloat()});
}

} // namespace Stonefray
