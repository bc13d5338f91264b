#pragma once

// Grows a mine's walls from its seed: a random fill, then a cellular automaton that smooths it into caves. Client
// and server grow the same walls from the same seed, so every draw, bound and remainder here is fixed.

#include "data/mine/MapGrid.h"
#include "foundation/random/XorShift.h"

namespace Stonefray::MapGenerator {

class CaveGenerator {
public:
    struct MapParams {
        int Seed = 0;
        int Width = 0;
        int Depth = 0;
        /// Percent, though the fill's remainder keeps the sign of a draw; as the draws are never negative, about
        /// 45 in 100 cells do start as rock.
        int ChanceToStartAlive = 45;
        /// Rock with fewer rock neighbours than this crumbles.
        int DeathLimit = 3;
        /// Open floor with more rock neighbours than this fills in.
        int BirthLimit = 4;
        int NumberOfSteps = 12;
    };

    Map Generate(int seed, int width, int depth);

    /// The wall map, true for rock, with outside neighbours counting as rock.
    Map GenerateMap(const MapParams& params);
    static int CountAliveNeighbours(int x, int z, const Map& map);

private:
    void InitMap(const MapParams& params, Map& map);
    static Map RunSimulationStep(const MapParams& params, const Map& map);

    XorShift128 m_XORRandom{0};
};

} // namespace Stonefray::MapGenerator
