/*
 * Sends its looks one side event at the start, 1 for the local player's smoke and 0 for anyone
 * else's.
 */
#include "battle/units/spells/Smokescreen.h"

#include "battle/sim/look/Look.h"
#include "battle/units/combat/TeamComponent.h"

namespace Stonefray {

void Smokescreen::SimStart(const SimulationTick& tick) {
    const Ref<TeamComponent> team = TeamComponent::Of(&Owner());
    TellLooks(Owner(), {LookEvent::Kind::Side, team->IsLocalPlayer() ? 1.0f : 0.0f});
}

} // namespace Stonefray
