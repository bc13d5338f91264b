/*
 * Loads the account rules and works out how far mining stamina has recharged.
 */
#include "data/tables/GameTable.h"

#include "data/tables/DataTable.h"

namespace Stonefray {

int GameTable::Data::Mining::MaxStamina(int pickAxeLevel) const {
    if (stamina_at_level.empty())
        return 0;
    // A level outside the list uses the nearest entry.
    return stamina_at_level[std::clamp(pickAxeLevel, 0, static_cast<int>(stamina_at_level.size()) - 1)];
}

float GameTable::Data::Mining::StaminaAfter(int stored, std::int64_t seconds, int pickAxeLevel) const {
    if (stamina_recharge_time <= 0)
        return static_cast<float>(stored);
    const float recharged = static_cast<float>(seconds) / static_cast<float>(stamina_recharge_time);
    // At 60 seconds per point, 5 stored and 90 seconds give 6.5, unless the level's maximum is
    // lower.
    return std::min(static_cast<float>(stored) + recharged, static_cast<float>(MaxStamina(pickAxeLevel)));
}

JsonReport GameTable::Load(std::string_view jsonString) {
    return LoadTableContent("GameTable", jsonString, m_GameData);
}

} // namespace Stonefray
