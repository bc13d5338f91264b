#pragma once

namespace Stonefray {

/// What a battle shows besides the dock: scenery, actors' views, walls, the HUD, clocks and taunts.
void RegisterBattleViewTypes();

} // namespace Stonefray
