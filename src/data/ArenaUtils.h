#pragma once

#include <vector>

namespace Stonefray::ArenaUtils {

/// The length of the arena track.
int GetTotalArenaXP();
/// The cards on the track between an arena and the next. Always empty while no id counts as an arena's.
std::vector<int> GetCardUnlocksForArena(int arenaId);

} // namespace Stonefray::ArenaUtils
