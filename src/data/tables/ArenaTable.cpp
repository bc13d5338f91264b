/*
 * Loads the reward track and finds the highest experience it asks for.
 */
#include "data/tables/ArenaTable.h"

namespace Stonefray {

JsonReport ArenaProgressionTable::Load(std::string_view jsonString) {
    return LoadTableContent("ArenaProgressionTable", jsonString, m_ArenaProgression);
}

// Looks at every reward, so their order does not matter; an empty track gives 0.
int ArenaProgressionTable::MaxArenaXP() const {
    int most = 0;
    for (const auto& [id, reward] : m_ArenaProgression.rewards)
        most = std::max(most, reward.req_xp);
    return most;
}

} // namespace Stonefray
