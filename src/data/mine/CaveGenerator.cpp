/*
 * Grows a cave map by filling a grid at random from a seed and then applying a neighbour rule for
 * a fixed number of steps. Randomness enters only in the fill; the steps after it depend on
 * nothing but the grid and the limits.
 */
#include "data/mine/CaveGenerator.h"

namespace Stonefray::MapGenerator {

Map CaveGenerator::Generate(int seed, int width, int depth) {
    return GenerateMap({.Seed = seed, .Width = width, .Depth = depth});
}

Map CaveGenerator::GenerateMap(const MapParams& params) {
    // Seeding on each call makes the result independent of maps generated earlier by the same
    // object.
    m_XORRandom.Seed(params.Seed);
    Map map(params.Width, params.Depth);
    InitMap(params, map);
    for (int step = 0; step < params.NumberOfSteps; ++step)
        map = RunSimulationStep(params, map);
    return map;
}

void CaveGenerator::InitMap(const MapParams& params, Map& map) {
    // Column by column, one draw per cell: the order is part of every map.
    for (int x = 0; x < map.Width(); ++x)
        for (int z = 0; z < map.Depth(); ++z)
            map.SetCellOccupiedFast(x, z, m_XORRandom.next() % 100 < params.ChanceToStartAlive);
}

int CaveGenerator::CountAliveNeighbours(int x, int z, const Map& map) {
    int count = 0;
    // The cell itself is skipped, so the count runs from 0 to 8.
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            if ((i != 0 || j != 0) && map.IsCellOccupied(x + i, z + j))
                ++count;
    return count;
}

Map CaveGenerator::RunSimulationStep(const MapParams& params, const Map& map) {
    // Results go to a second grid, because every cell must be judged by its neighbours' state
    // before the step. Writing in place would let cells already handled affect the later ones.
    Map next(map.Width(), map.Depth());
    // With the default limits, rock stays at three or more rock neighbours and floor fills at five
    // or more. At exactly three or four, a cell keeps its state.
    const auto rule = [&](int x, int z, int alive) {
        next.SetCellOccupiedFast(x, z,
                                 map.IsCellOccupiedFast(x, z) ? alive >= params.DeathLimit : alive > params.BirthLimit);
    };
    const int width = map.Width(), depth = map.Depth();
    for (int x = 0; x < width; ++x) {
        const bool edgeColumn = x == 0 || x == width - 1;
        for (int z = 0; z < depth; ++z) {
            // Border cells need the checked count, which takes outside neighbours as rock. A
            // corner has at least five of those, so with the default limits it is rock after one
            // step.
            if (edgeColumn || z == 0 || z == depth - 1) {
                rule(x, z, CountAliveNeighbours(x, z, map));
                continue;
            }
            // Inside the border every neighbour exists, so the bounds tests can go: this loop is most of the cost.
            int alive = 0;
            // Adds the three cells on each side in z; the two beside the cell in x follow, making
            // eight.
            for (int i = -1; i <= 1; ++i)
                alive += map.IsCellOccupiedFast(x + i, z - 1) + map.IsCellOccupiedFast(x + i, z + 1);
            alive += map.IsCellOccupiedFast(x - 1, z) + map.IsCellOccupiedFast(x + 1, z);
            rule(x, z, alive);
        }
    }
    return next;
}

} // namespace Stonefray::MapGenerator
