#pragma once

// Whatever takes part in the battle is driven by the Simulation and never by the engine's frame callbacks, so that
// order and timing are the same on both devices. See docs/determinism.md.

#include "battle/sim/SimulationTick.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class IBinarySerialiser;

class ISimulatedObject {
public:
    virtual ~ISimulatedObject() = default;

    /// For logs and the desync dump.
    virtual std::string SimName() const = 0;
    /// Once, when it is registered. Simulated components that this adds below its object are registered too.
    virtual void SimAwake() = 0;
    /// Once, in the same frame, after all of that frame's newcomers are registered.
    virtual void SimStart(const SimulationTick& tick) = 0;
    virtual void SimUpdate(const SimulationTick& tick) = 0;
    /// After the colliders have moved into their new cells.
    virtual void SimLateUpdate(const SimulationTick& tick) = 0;
    /// Once, when it leaves. References to it read as none from then on.
    virtual void SimOnDestroy() = 0;
    /// Writes what both devices must agree on.
    virtual void SimGatherState(IBinarySerialiser& serialiser) const = 0;
};

/// The base of simulated components. They are called whether or not they are enabled.
class SimBehaviour : public Component, public ISimulatedObject {
public:
    std::string SimName() const override { return Owner().Name() + "|" + std::string(TypeDescription().Name()); }
    void SimAwake() override {}
    void SimStart(const SimulationTick& tick) override {}
    void SimUpdate(const SimulationTick& tick) override {}
    void SimLateUpdate(const SimulationTick& tick) override {}
    void SimOnDestroy() override {}
    void SimGatherState(IBinarySerialiser& serialiser) const override {}

    DESCRIBE(SimBehaviour, Component);
};

} // namespace Stonefray
