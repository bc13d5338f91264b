/*
 * Times a frame of the engine with many copies of one small figure, each running the same looped
 * animation. The figure is parsed, loaded and copied beforehand, and only the frames are timed.
 */
#include "bench/BenchEngine.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/GameObject.h"

namespace Stonefray {
namespace {

constexpr std::string_view Runner = R"(
/Body: {/Head: {}, /ArmL: {}, /ArmR: {}, /LegL: {}, /LegR: {}}
Animator:
  States:
    Run:
      length: 0.5
      loop: true
      Body.position.y: [0, 0.1, 0, 0.1, 0]
      Head.rotation.z: [-4, 4, -4]
      ArmL.rotation.x: [-40, 40, -40]
      ArmR.rotation.x: [40, -40, 40]
      LegL.rotation.x: [40, -40, 40]
      LegR.rotation.x: [-40, 40, -40]
)";

void AnimatedFrame(benchmark::State& state) {
    const ContentNode document = ContentNode::Parse(Runner, "runner");
    BenchEngine engine;
    GameObject* original = GameObject::Create("Runner");
    ContentLoader::LoadTree(*original, document);
    for (int i = 0; i < state.range(); ++i)
        Instantiate(original);
    // The pattern itself goes, so exactly as many figures run as the argument says: 70.
    DestroyImmediate(original);
    for (auto _ : state)
        engine.Step();
}
BENCHMARK(AnimatedFrame)->Arg(70);

} // namespace
} // namespace Stonefray
