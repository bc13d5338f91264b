/*
 * Times two costs of the engine: copying and destroying a tree of ten objects, and a frame in
 * which a scene of plain components has nothing to do.
 */
#include "bench/BenchEngine.h"
#include "engine/core/Types.h"
#include "engine/core/World.h"

namespace Stonefray {
namespace {

/// A typical component: a few settings, one of them a reference, and no frame callback.
struct Ballast : Component {
    int count = 0;
    float speed = 0;
    Ref<GameObject> target;

    DESCRIBE(Ballast, Component, count, speed, target);
};

GameObject* MakeTree(int objects) {
    RegisterTypes<Ballast>();
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Ballast>();
    // Counts from 1 because the root is one of the objects: 10 gives a root with nine children.
    for (int i = 1; i < objects; ++i)
        GameObject::Create("Child", root)->AddComponent<Ballast>()->target = root;
    return root;
}

void Spawn10(benchmark::State& state) {
    BenchEngine engine;
    const GameObject* original = MakeTree(10);
    for (auto _ : state) {
        DestroyImmediate(Instantiate(original));
        // Frees inside the loop, or the destroyed trees could pile up over the iterations.
        World::Instance().FreeTheDestroyed();
    }
}
BENCHMARK(Spawn10);

void IdleFrame(benchmark::State& state) {
    BenchEngine engine;
    MakeTree(static_cast<int>(state.range()));
    for (auto _ : state)
        engine.Step();
}
BENCHMARK(IdleFrame)->Arg(1)->Arg(10'000);

} // namespace
} // namespace Stonefray
