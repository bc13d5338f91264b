#include "data/mine/MineMap.h"
#include "data/mine/PathFinder.h"

#include <benchmark/benchmark.h>

namespace Stonefray {
namespace {

using Content = MineMap::CellContentType;
using MapGenerator::GridNode;

// The shipped block types, so that the open floor, which paths search, is as large as players see it.
MiningMapDetails Details(int width, int depth) {
    MiningTable::Data table;
    for (const auto& [id, chance, cost] : {std::tuple{0, 12, 1}, {1, 68, 1}, {2, 11, 2}, {3, 5, 3}, {4, 4, 4}})
        table.block_types.Set(id, {.spawn_chance = chance, .stamina_cost = cost});
    return NewMineDetails(table, width, depth, 1234567);
}

// Everything that a new map costs: walls, entry, ladder, islands and corridors. The server pays it on every request.
void MineGenerateMap(benchmark::State& state) {
    const MiningMapDetails details = Details(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    MineMap map;
    for (auto _ : state) {
        map.OnMapChanged(details);
        benchmark::DoNotOptimize(map.WallMap());
    }
    state.counters["cells"] = static_cast<double>(state.range(0) * state.range(1));
}
BENCHMARK(MineGenerateMap)
    ->Args({60, 200})
    ->Args({250, 250})
    ->Args({500, 500})
    ->Args({1000, 1000})
    ->Unit(benchmark::kMillisecond);

// The model's share of a tap: the check, the way to stand beside the block, the dig recorded and the cells around
// it read again.
void MineDigOneCell(benchmark::State& state) {
    MiningMapDetails details = Details(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    MineMap map;
    map.OnMapChanged(details);
    const GridNode entry = map.CellIndexToCoords(details.m_MinedCellsArray.front());
    std::optional<GridNode> target;
    for (int z = 0; z < map.DepthCells() && !target; ++z)
        for (int x = 0; x < map.WidthCells() && !target; ++x)
            if (map.CanMineCell(x, z) && map.GetCellContent(x, z) != Content::Empty && (x != entry.x || z != entry.z))
                target = GridNode{x, z};
    const OpenFloor floor(map);
    PathFinding::PathFinderDebug debug;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.CanMineCell(target->x, target->z));
        benchmark::DoNotOptimize(PathFinding::PathFinder::GetPathToDigInCell(entry, *target, floor, debug));
        details.MarkMined(target->x, target->z);
        for (int z = target->z - 1; z <= target->z + 1; ++z)
            for (int x = target->x - 1; x <= target->x + 1; ++x)
                benchmark::DoNotOptimize(map.GetCellContent(x, z));
        details.m_MinedCells.erase(map.GetCellIndex(target->x, target->z));
        details.m_MinedCellsArray.pop_back();
    }
}
BENCHMARK(MineDigOneCell)->Args({60, 200})->Args({1000, 1000})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Stonefray
