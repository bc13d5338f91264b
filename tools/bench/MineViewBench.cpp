/*
 * Times one dig in the mine, model and view together, on the hub's own screen. It loads the hub,
 * opens the mine screen, gives the local user a generated map and picks a block beside the
 * explored floor. Each iteration digs that block and then puts it back, so that the next one finds
 * the same work to do.
 */
#include "bench/BenchEngine.h"
#include "data/constants/Scenes.h"
#include "data/mine/MineMap.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "mining/MiningMap.h"
#include "mining/MiningMapView.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {
namespace {

using Content = MineMap::CellContentType;

/// One dig as the view takes it, on the mine screen of the hub: the model's check, the dig recorded, and the view's
/// refresh of the cells around it, of the explored floor and of every chunk in sight.
void MineViewDig(benchmark::State& state) {
    BenchEngine engine;
    Scenes::LoadNow(Constants::FrontEndSceneName);
    for (int i = 0; i < 60; ++i)
        engine.Step();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    MiningTable::Data table;
    for (const auto& [id, chance, cost] : {std::tuple{0, 12, 1}, {1, 68, 1}, {2, 11, 2}, {3, 5, 3}, {4, 4, 4}})
        table.block_types.Set(id, {.spawn_chance = chance, .stamina_cost = cost});
    ScreenRegistry::Instance()->ShowScreen("MineScreen");
    for (int i = 0; i < 30; ++i)
        engine.Step();
    user.m_MiningMap =
        NewMineDetails(table, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1234567);
    // The map was assigned directly, so its listeners have to be told; the frames after this give
    // the view time to follow.
    user.InvokeMiningMapChanged();
    for (int i = 0; i < 30; ++i)
        engine.Step();

    MiningMapView* view = Scenes::Find<MiningMapView>();
    const MineMap& map = MiningMap::Instance()->Model();
    std::optional<GridNode> target;
    // Takes the first block, row by row, that can be mined and has a visible neighbour. The four
    // answers are added up, so one visible side is enough.
    for (int z = 0; z < map.DepthCells() && !target; ++z)
        for (int x = 0; x < map.WidthCells() && !target; ++x)
            if (map.CanMineCell(x, z) && view->IsCellVisible(x, z - 1) + view->IsCellVisible(x, z + 1) +
                                             view->IsCellVisible(x - 1, z) + view->IsCellVisible(x + 1, z))
                target = GridNode{x, z};
    if (!target) {
        state.SkipWithError("no block to dig beside the explored floor");
        return;
    }
    MiningMapDetails& details = user.m_MiningMap;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.CanMineCell(target->x, target->z));
        user.OnMinedCell(target->x, target->z);
        view->RefreshCellView(target->x, target->z);
        view->RefreshDirtyCellViews();

        // The undo is not timed. Taking off the last array entry relies on OnMinedCell having put
        // the target there, and the view is refreshed again so that it shows the block once more.
        state.PauseTiming();
        details.m_MinedCells.erase(map.GetCellIndex(target->x, target->z));
        details.m_MinedCellsArray.pop_back();
        view->RefreshCellView(target->x, target->z);
        view->RefreshDirtyCellViews();
        state.ResumeTiming();
    }
    state.counters["chunks"] = view->VisibleChunkCount();
    state.counters["explored"] = view->ExploredCount();
}
BENCHMARK(MineViewDig)->Args({60, 200})->Args({1000, 1000})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Stonefray
