#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "foundation/JsonFields.h"

#include <set>

namespace Stonefray {

struct MiningBlock {
    int spawn_chance = 0;
    int stamina_cost = 0;
    JSON_FIELDS(spawn_chance, stamina_cost);
};

/// What the mine is generated from, and what has been dug. A cell's index is x + z * width, with z downwards.
struct MiningMapDetails {
    struct Coords {
        int x = 0, z = 0;
        bool operator==(const Coords&) const = default;
    };

    int m_Width = 1000;
    int m_Depth = 1000;
    int m_BaseSeed = 42;
    DateTime m_ExpiryTime = DateTime::UtcNow().AddMinutes(5);
    std::set<int> m_MinedCells{3};
    /// The same cells in the order in which they were dug.
    std::vector<int> m_MinedCellsArray{3};
    OrderedMap<int, MiningBlock> m_BlockTypes{{0, {84, 1}}, {1, {8, 2}}, {2, {3, 3}}, {3, {5, 5}}};

    /// The map that stands in until the backend has sent one.
    MiningMapDetails() = default;
    /// A map of the device's own, seeded from its clock.
    MiningMapDetails(int width, int depth, const std::vector<MiningBlock>& blocks);

    /// Takes over a reply's "playerMiningMap" section.
    void Update(const Json& section);
    void MarkMined(int x, int z);

    /// Both are (0, 0) while nothing is dug.
    Coords EntryPosition() const;
    Coords LastDugCoords() const;

private:
    Coords CoordsOf(int index) const;
};

} // namespace Stonefray
