#include "engine/core/Engine.h"

#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

#include <random>

namespace Stonefray {
namespace {

thread_local bool s_IsRunning = false;
thread_local bool s_WantsToQuit = false;

void TellActiveComponents(auto call) {
    for (Component* component : Scenes::FindAll<Component>())
        if (!component->IsDestroyed())
            Guarded([&] { call(*component); });
}

} // namespace

thread_local Event<> Engine::OnFrameBegin, Engine::OnBeforeUpdate, Engine::OnAnimate, Engine::OnLayout,
    Engine::OnRender;
thread_local Event<bool> Engine::OnPause;
thread_local Event<> Engine::OnQuit;

Engine::Engine(const Options& options) {
    Log::RaiseHookOnThisThread();
    s_WantsToQuit = false;
    Time::Loop::Reset();
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    DataFolders::SetRoot(options.dataFolder.empty() ? DataFolders::DefaultRoot() : options.dataFolder);
    Preferences::Reload();

    std::vector<std::filesystem::path> roots{Content::DefaultRoot()};
    roots.insert(roots.end(), options.extraContent.begin(), options.extraContent.end());
    Content::SetRoots(std::move(roots));
    s_IsRunning = true;
}

Engine::~Engine() {
    TellActiveComponents([](Component& component) { component.OnApplicationQuit(); });
    Guarded(OnQuit);
    s_IsRunning = false;
    Scenes::UnloadEverything();
    World::Instance().FreeTheDestroyed();
    Detail::ReleaseEngineLocals();
}

void Engine::Step(float elapsed) {
    World& world = World::Instance();
    Time::Loop::BeginFrame(elapsed);
    Log::DeliverQueued();
    Guarded(OnFrameBegin);
    Scenes::AdvanceOperations();
    world.StartNewcomers();

    while (Time::Loop::NextFixedStep()) {
        world.FixedUpdate();
        Routines::Resume(RoutinePhase::FixedStep);
    }

    Guarded(OnBeforeUpdate);
    world.Update();
    Routines::Resume(RoutinePhase::Frame);
    Guarded(OnAnimate);
    world.LateUpdate();
    world.DestroyWhatIsDue();

    Guarded(OnLayout);
    Guarded(OnRender);
    Routines::Resume(RoutinePhase::EndOfFrame);
    world.DestroyWhatIsDue();
    world.FreeTheDestroyed();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(m_Paused, paused) == paused)
        return;
    TellActiveComponents([&](Component& component) { component.OnApplicationPause(paused); });
    Guarded([&] { OnPause(paused); });
}

bool Engine::IsRunning() {
    return s_IsRunning;
}

void Engine::Quit() {
    s_WantsToQuit = true;
}

bool Engine::WantsToQuit() {
    return s_WantsToQuit;
}

} // namespace Stonefray
