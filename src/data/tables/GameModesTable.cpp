/*
 * Loads modes by name and can lay them over an earlier table's.
 */
#include "data/tables/GameModesTable.h"

#include "data/tables/DataTable.h"

namespace Stonefray {

JsonReport GameModesTable::Load(std::string_view json) {
    return RequireSuccess(JsonSerializer::Parse(json, m_gameModes));
}

void GameModesTable::LoadOnTopOf(const GameModesTable& earlier) {
    // Starting from the earlier modes keeps the dropped ones; where names match, this table's mode
    // wins.
    OrderedMap<std::string, std::shared_ptr<GameMode>> modes = earlier.m_gameModes;
    for (const auto& [name, mode] : m_gameModes)
        modes.Set(name, mode);
    m_gameModes = std::move(modes);
}

} // namespace Stonefray
