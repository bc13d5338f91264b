#include "bench/BenchEngine.h"
#include "data/constants/Scenes.h"
#include "engine/core/Scenes.h"
#include "engine/render/Frame.h"

namespace Stonefray {
namespace {

/// One frame of the hub's main screen, settled after its opening, with everything but the graphics driver's work.
void HubFrame(benchmark::State& state) {
    BenchEngine engine;
    Scenes::LoadNow(Constants::FrontEndSceneName);
    for (int i = 0; i < 180; ++i)
        engine.Step();
    Frame frame;
    for (auto _ : state) {
        engine.Step();
        frame.Build();
    }
    state.counters["draw calls"] = frame.Counts().drawCalls;
    state.counters["triangles"] = frame.Counts().triangles;
}
BENCHMARK(HubFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Stonefray
