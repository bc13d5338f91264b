#include "battle/units/UnitTypes.h"

#include "audio/SoundCue.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/blocks/Block.h"
#include "battle/units/blocks/BlockControl.h"
#include "engine/core/Types.h"

namespace Stonefray {

void RegisterUnitTypes() {
    RegisterTypes<TeamComponent, HealthComponent, Unit, UnitBehaviour, Block, BlockControl>();
}

} // namespace Stonefray
