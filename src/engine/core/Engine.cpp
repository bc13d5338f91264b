/*
 * Starts, steps and ends the game's world on the calling thread. The constructor raises the hooks
 * this thread has not yet run, then sets up time, chance, data folder and content. Step drives
 * scenes, world and routines through one frame, with the events raised between them, and the
 * destructor takes it all down in turn. Flags and events are per thread, while the list of hooks
 * belongs to the process and is guarded by a lock.
 */
#include "engine/core/Engine.h"

#include "engine/core/Content.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

#include <mutex>
#include <random>

namespace Stonefray {
namespace {

thread_local bool s_IsRunning = false;
thread_local bool s_WantsToQuit = false;
thread_local bool s_PressResumes = false;

std::mutex s_HooksLock;
std::vector<void (*)()> s_ThreadHooks;
/// How many of them have run on this thread.
thread_local size_t s_HooksRun = 0;

// Copies what is due under the lock but calls it after, so that a hook may itself call
// HookEveryThread without a deadlock. The count moves on first, so no hook runs twice on a thread:
// with 3 hooks listed and 2 run, just the third is due.
void RunNewThreadHooks() {
    std::vector<void (*)()> due;
    {
        const std::scoped_lock lock(s_HooksLock);
        due.assign(s_ThreadHooks.begin() + static_cast<std::ptrdiff_t>(s_HooksRun), s_ThreadHooks.end());
        s_HooksRun = s_ThreadHooks.size();
    }
    for (void (*hook)() : due)
        hook();
}

void TellActiveComponents(auto call) {
    // A call may destroy components that come later in the list, hence the check before each.
    for (Component* component : Scenes::FindAll<Component>())
        if (!component->IsDestroyed())
            Guarded([&] { call(*component); });
}

} // namespace

thread_local Event<> Engine::OnFrameBegin, Engine::OnBeforeUpdate, Engine::OnAnimate, Engine::OnLayout,
    Engine::OnRender;
thread_local Event<bool> Engine::OnPause;
thread_local Event<> Engine::OnQuit;

void Engine::HookEveryThread(void (*hook)()) {
    {
        const std::scoped_lock lock(s_HooksLock);
        s_ThreadHooks.push_back(hook);
    }
    // This catches up the calling thread alone; another thread does so when it next constructs an
    // engine or adds a hook while running.
    if (s_IsRunning)
        RunNewThreadHooks();
}

Engine::Engine(const Options& options) {
    Log::RaiseHookOnThisThread();
    RunNewThreadHooks();
    // The flag outlives an engine, so a quit asked of the last one on this thread would end this
    // one too.
    s_WantsToQuit = false;
    Time::Loop::Reset();
    // The test is whether a seed was given, so a seed of 0 counts.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    DataFolders::SetRoot(options.dataFolder.empty() ? DataFolders::DefaultRoot() : options.dataFolder);
    Preferences::Reload();

    std::vector<std::filesystem::path> roots{Content::DefaultRoot()};
    roots.insert(roots.end(), options.extraContent.begin(), options.extraContent.end());
    Content::SetRoots(std::move(roots));
    ContentLoader::PassOverUnknownTypes(options.someTypesOnly);
    s_IsRunning = true;
}

Engine::~Engine() {
    TellActiveComponents([](Component& component) { component.OnApplicationQuit(); });
    Guarded(OnQuit);
    // Cleared after the quit notices but before the unloading, so that code run by the teardown
    // can tell it from play.
    s_IsRunning = false;
    Scenes::UnloadEverything();
    World::Instance().FreeTheDestroyed();
    // Last, so that whatever the teardown runs still finds its EngineLocals.
    Detail::ReleaseEngineLocals();
}

void Engine::Step(float elapsed) {
    World& world = World::Instance();
    Time::Loop::BeginFrame(elapsed);
    Log::DeliverQueued();
    Guarded(OnFrameBegin);
    Scenes::AdvanceOperations();
    world.StartNewcomers();

    // Runs no times, once or several times a frame, as the elapsed time demands.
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
    // Takes what layout, rendering and the end-of-frame routines left to destroy, after the
    // earlier pass dealt with the updates.
    world.DestroyWhatIsDue();
    world.FreeTheDestroyed();
}

void Engine::SetPaused(bool paused) {
    // Setting the same state again tells nobody.
    if (std::exchange(m_Paused, paused) == paused)
        return;
    TellActiveComponents([&](Component& component) { component.OnApplicationPause(paused); });
    Guarded([&] { OnPause(paused); });
}

void Engine::SetPressResumes(bool resumes) {
    s_PressResumes = resumes;
}

bool Engine::PressResumes() {
    return s_PressResumes;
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
