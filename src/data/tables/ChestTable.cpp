/*
 * Loads the chests' rows and prices opening one early.
 */
#include "data/tables/ChestTable.h"

#include "data/tables/DataTable.h"

#include "engine/core/Math.h"

namespace Stonefray {

JsonReport ChestTable::Load(std::string_view jsonString) {
    return LoadTableContent("ChestTable", jsonString, m_content);
}

// Rounds up to whole gems: at 10 per hour, 5400 seconds cost 15 and a single second costs 1. An
// unknown chest costs 0.
int ChestTable::CostToOpenNow(int chestId, double secondsLeft) const {
    const ChestDetails* chest = GetRow(chestId);
    const auto hours = static_cast<float>(secondsLeft / 3600);
    if (!chest || chest->free_to_skip || hours <= 0)
        return 0;
    return CeilToInt(static_cast<float>(m_content.diamonds_per_hour) * hours);
}

} // namespace Stonefray
