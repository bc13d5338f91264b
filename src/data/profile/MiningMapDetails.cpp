/*
 * Keeps the mine's dimensions, seed, block types and dug cells. A reply replaces the whole state
 * through Update, while MarkMined adds single cells in between. Dug cells live in a set and in a
 * list by order of digging, and both have to change together. The entry and the last dug cell are
 * read from the ends of that list.
 */
#include "data/profile/MiningMapDetails.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/JsonSerializer.h"

#include <nlohmann/json.hpp>

namespace Stonefray {

namespace {
struct MapSection {
    int width = 0;
    int depth = 0;
    int base_seed = 0;
    /// Milliseconds since 1970.
    std::int64_t expiry = 0;
    std::vector<int> mined_blocks;
    OrderedMap<std::string, Json> block_types;
    JSON_FIELDS(width, depth, base_seed, expiry, mined_blocks, block_types);
};
} // namespace

MiningMapDetails::MiningMapDetails(int width, int depth, const std::vector<MiningBlock>& blocks)
    : m_Width(width), m_Depth(depth), m_BaseSeed(DateTime::Now().Second()), m_ExpiryTime(), m_BlockTypes() {
    // The size before each insertion is the next key, so the blocks get 0, 1, 2 in their given
    // order.
    for (const MiningBlock& block : blocks)
        m_BlockTypes.Set(static_cast<int>(m_BlockTypes.size()), block);
}

void MiningMapDetails::Update(const Json& section) {
    const auto read = JsonSerializer::ReadOrDefault<MapSection>(section);
    m_Width = read.width;
    m_Depth = read.depth;
    m_BaseSeed = read.base_seed;
    // The section counts milliseconds, DateTime takes seconds.
    m_ExpiryTime = DateTime::FromUnixSeconds(read.expiry / 1000);
    m_MinedCells = {read.mined_blocks.begin(), read.mined_blocks.end()};
    m_MinedCellsArray = read.mined_blocks;
    m_BlockTypes.clear();
    for (const auto& [key, block] : read.block_types) {
        if (const std::optional<int> type = Text::ParseInt(key); type && block.is_object())
            m_BlockTypes.Set(*type, JsonSerializer::ReadOrDefault<MiningBlock>(block));
        else
            Log::Error("Failed to get block type from '{}'", key);
    }
}

void MiningMapDetails::MarkMined(int x, int z) {
    // With a width of 1000, cell (3, 2) becomes 3 + 2 * 1000 = 2003; CoordsOf turns 2003 back into
    // (3, 2).
    const int index = x + z * m_Width;
    m_MinedCells.insert(index);
    m_MinedCellsArray.push_back(index);
}

MiningMapDetails::Coords MiningMapDetails::EntryPosition() const {
    return m_MinedCellsArray.empty() ? Coords{} : CoordsOf(m_MinedCellsArray.front());
}

MiningMapDetails::Coords MiningMapDetails::LastDugCoords() const {
    return m_MinedCellsArray.empty() ? Coords{} : CoordsOf(m_MinedCellsArray.back());
}

MiningMapDetails::Coords MiningMapDetails::CoordsOf(int index) const {
    // A width of 0 would divide by zero, so it yields (0, 0).
    return m_Width > 0 ? Coords{index % m_Width, index / m_Width} : Coords{};
}

} // namespace Stonefray
