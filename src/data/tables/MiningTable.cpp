/*
 * Parses the mining JSON into the optional MiningData by way of LoadTableContent.
 */
#include "data/tables/MiningTable.h"

#include "data/tables/DataTable.h"

namespace Stonefray {

JsonReport MiningTable::Load(std::string_view jsonString) {
    return LoadTableContent("MiningTable", jsonString, MiningData);
}

} // namespace Stonefray
