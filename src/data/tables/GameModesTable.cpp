#include "data/tables/GameModesTable.h"

#include "data/tables/DataTable.h"

namespace Stonefray {

JsonReport GameModesTable::Load(std::string_view json) {
    return RequireSuccess(JsonSerializer::Parse(json, m_gameModes));
}

} // namespace Stonefray
