#pragma once

#include "battle/sim/SimBehaviour.h"

namespace Stonefray {

class ModelRenderer;

/// Fog that its caster can see through and the opponent cannot.
class Smokescreen : public SimBehaviour {
public:
    void SimStart(const SimulationTick& tick) override;

private:
    Ref<ModelRenderer> SmokeScreen;
    Color LocalColour, OpponentColour;

    DESCRIBE(Smokescreen, SimBehaviour, SmokeScreen, LocalColour, OpponentColour);
};

} // namespace Stonefray
