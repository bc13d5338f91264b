#include "battle/units/spells/Smokescreen.h"

#include "battle/units/combat/TeamComponent.h"
#include "engine/render/models/ModelRenderer.h"

namespace Stonefray {

void Smokescreen::SimStart(const SimulationTick& tick) {
    const Ref<TeamComponent> team = TeamComponent::Of(&Owner());
    SmokeScreen->m_Color = team->IsLocalPlayer() ? LocalColour : OpponentColour;
}

} // namespace Stonefray
