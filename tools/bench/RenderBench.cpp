#include "bench/BenchEngine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/models/ModelRenderer.h"

namespace Stonefray {
namespace {

/// The battlefield with `units` figures on it, walking and fighting, and as many blocks in their stages of damage.
void Crowd(int units) {
    Instantiate(Resources::Load<GameObject>("Art/Battlefield"));
    constexpr std::array figures{1001, 1002, 1003, 1005, 1007, 1008, 1009, 1010};
    for (int i = 0; i < units; ++i) {
        const Vector3 at{i % 10 - 4.5f, 0, static_cast<float>(i / 10 % 10)};
        auto* unit = Instantiate(Resources::Load<GameObject>(fmt::format("Art/Cards/{}", figures[i % figures.size()])),
                                 at, FromEuler({}));
        if (auto* animator = unit->GetComponentInChildren<Animator>())
            animator->SetTrigger(i % 2 ? "Run" : "Attack");
        auto* block = Instantiate(Resources::Load<GameObject>(fmt::format("Art/Cards/{}", 1500 + i % 15)),
                                  at - Vector3(0, 0, 10), FromEuler({}));
        ModelRenderer::SetAll(*block, &ModelRenderer::m_Stage, i % 4);
    }
}

/// A whole frame as the player's screen gets it: the game's step, and the picture drawn and read back, so that the
/// graphics driver has finished it. Run it where OpenGL is the software rasteriser to see the phone's worst case.
void CrowdedFrame(benchmark::State& state) {
    BenchEngine engine;
    Display display({.size = Screen::DefaultSize, .offscreen = true});
    Crowd(static_cast<int>(state.range()));
    engine.Step();
    for (auto _ : state) {
        engine.Step();
        benchmark::DoNotOptimize(display.Capture());
    }
    state.counters["triangles"] = display.Counts().triangles;
    state.counters["draw calls"] = display.Counts().drawCalls;
}
BENCHMARK(CrowdedFrame)->Arg(0)->Arg(20)->Arg(40)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Stonefray
