/*
 * Reads the arena track from the progression table in GlobalConfig.
 */
#include "data/ArenaUtils.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/tables/ArenaTable.h"
#include "engine/core/Text.h"

namespace Stonefray::ArenaUtils {

int GetTotalArenaXP() {
    return GlobalConfig::Instance()->m_ArenaProgressionTable().MaxArenaXP();
}

std::vector<int> GetCardUnlocksForArena(int arenaId) {
    std::vector<int> cards;
    // The track is one flat list in which an arena's id opens its section and the next arena's id
    // closes it. Cards before the first arena therefore belong to none.
    bool withinArena = false;
    for (const auto& [id, reward] : GlobalConfig::Instance()->m_ArenaProgressionTable().ArenaProgression().rewards) {
        const int item = Text::ParseInt(reward.item).value_or(0);
        if (Identifiers::IsArenaId(item))
            withinArena = item == arenaId;
        else if (withinArena && Identifiers::IsCardLevelId(item))
            cards.push_back(item);
    }
    return cards;
}

} // namespace Stonefray::ArenaUtils
