#include "bench/BenchEngine.h"
#include "engine/core/Resources.h"
#include "engine/render/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace Stonefray {
namespace {

/// A scrolling grid of panels, each with an icon and a caption. Some 28 are in view, which is more than the hub shows.
ScrollView& ShowGrid(int cells) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    ScrollView& list = *Instantiate(Resources::Load<ScrollView>("UI/GridList"), canvas);
    for (int i = 0; i < cells; ++i) {
        GameObject* cell = GameObject::Create("Cell", &list.Content()->Owner());
        cell->AddComponent<Image>()->SetSprite(Sprite::Load("Kit/Panel"));
        GameObject::Create("Icon", cell)->AddComponent<Image>()->SetSprite(Sprite::Load("Icons/Chest"));
        GameObject::Create("Caption", cell)->AddComponent<Label>()->SetText(fmt::format("Chest slot number {}", i));
    }
    return list;
}

/// Everything but the graphics driver's work, while the list scrolls and one caption changes in every frame.
void UIFrame(benchmark::State& state) {
    BenchEngine engine;
    ScrollView& list = ShowGrid(static_cast<int>(state.range()));
    Label& counter = *list.GetComponentInChildren<Label>();
    Frame frame;
    int frames = 0;
    for (auto _ : state) {
        list.SetVerticalNormalizedPosition(static_cast<float>(++frames % 600) / 600);
        counter.SetText(fmt::to_string(frames));
        engine.Step();
        frame.Build();
    }
    state.counters["draw calls"] = frame.Counts().drawCalls;
    state.counters["triangles"] = frame.Counts().triangles;
}
BENCHMARK(UIFrame)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

void UIRaycast(benchmark::State& state) {
    BenchEngine engine;
    ShowGrid(400);
    engine.Step();
    for (auto _ : state)
        benchmark::DoNotOptimize(EventSystem::Raycast({270, 480}));
}
BENCHMARK(UIRaycast)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Stonefray
