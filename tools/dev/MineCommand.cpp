/*
 * Refuses a malformed size with exit code 1 before any table is loaded, then carries the mining
 * table, size and seed through one details value into a map, whose drawing and counts go to
 * standard output.
 */
#include "dev/MineCommand.h"

#include "data/mine/MineMap.h"
#include "data/mine/MineMapText.h"
#include "data/tables/GameTables.h"
#include "engine/core/Content.h"

#include <fmt/format.h>

#include <cstdio>

namespace Stonefray {

namespace {
/// Larger would print for minutes and be read by nobody.
constexpr int MaxSide = 10'000;
} // namespace

int RunMine(int seed, const std::string& size) {
    int width = 0, depth = 0;
    char end = 0;
    // The last %c catches leftovers: "60x200" converts two values and passes, while "60x200m"
    // converts three and "60x" only one, so both are refused.
    if (std::sscanf(size.c_str(), "%dx%d%c", &width, &depth, &end) != 2 || width < 1 || depth < 1 || width > MaxSide ||
        depth > MaxSide) {
        fmt::print(stderr, "stonefray-dev: the size is WIDTHxDEPTH, each from 1 to {}, such as 60x200\n", MaxSide);
        return 1;
    }
    const GameTables tables = GameTables::LoadFolder(Content::DefaultRoot() / "tables");
    const MiningMapDetails details = NewMineDetails(tables.MiningTable().MiningData.value(), width, depth, seed);
    MineMap map;
    map.OnMapChanged(details);
    fmt::print("{}{}\n", MineMapText::Draw(map), MineMapText::Counts(map));
    return 0;
}

} // namespace Stonefray
