/*
 * Keeps the loaded scenes, the persistent objects and a queue of loads and unloads in one State.
 * Load, LoadAsync and UnloadAsync only queue work; AdvanceOperations carries it out in order
 * through LoadNow and Unload. LoadNow clones a scene's template tree, moves the roots into a new
 * Scene's container and wakes them together. Searches walk the containers in loading order, with
 * the persistent one last.
 */
#include "engine/core/Scenes.h"

#include "engine/core/Cloner.h"
#include "engine/core/Content.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

#include <algorithm>
#include <deque>
#include <strings.h>

namespace Stonefray {
namespace {

/// The share of an asynchronous load that is reading the files; the rest is waking the objects.
constexpr float ProgressWhenRead = 0.9f;

struct Pending {
    std::shared_ptr<SceneOperation> operation;
    /// If there is one, it gets a frame of its own.
    std::function<void()> prepare;
    std::function<void()> finish;
};

struct State {
    std::vector<std::unique_ptr<Scene>> scenes;
    // Kept out of the list above, so a single load does not reach it and Loaded does not report
    // it.
    Scene persistent{"persistent"};
    std::deque<Pending> pending;
};

// Without a slash only the last part of the path counts, so "scn_FrontEnd" matches
// "Frontend/scn_FrontEnd". With one, the whole path must match. An empty path matches nothing.
bool IsNamed(std::string_view path, std::string_view wanted) {
    if (wanted.find('/') == std::string_view::npos)
        path = path.substr(path.rfind('/') + 1);
    return !path.empty() && path.size() == wanted.size() && strncasecmp(path.data(), wanted.data(), path.size()) == 0;
}

std::optional<std::string> PathOf(std::string_view scene) {
    for (const std::string& path : Content::List(Scenes::Folder, ".yaml"))
        if (IsNamed(path, scene))
            return path;
    return std::nullopt;
}

std::shared_ptr<SceneOperation> Enqueue(std::function<void()> prepare, std::function<void()> finish) {
    auto operation = std::make_shared<SceneOperation>();
    EngineLocal<State>().pending.push_back({operation, std::move(prepare), std::move(finish)});
    return operation;
}

// Roots returns a separate list, so destroying a root does not disturb the inner loop. The limit
// of eight rounds keeps objects that go on creating others from holding this up for ever.
void DestroyRoots(const Scene& scene) {
    // An OnDestroy may create more.
    for (int round = 0; round < 8 && scene.Container().ChildCount() > 0; ++round)
        for (GameObject* root : scene.Roots())
            DestroyImmediate(root);
}

// Depth first, parents before children. In an active-only search an inactive object hides its
// whole subtree. The given parent itself is not tested.
void Collect(const GameObject& parent, const std::function<bool(const GameObject&)>& matches, Search search,
             std::vector<GameObject*>& found) {
    for (const auto& child : parent.Children())
        if (child->ActiveSelf() || search == Search::IncludeInactive) {
            if (matches(*child))
                found.push_back(child.get());
            Collect(*child, matches, search, found);
        }
}

} // namespace

thread_local Event<Scene&> Scenes::OnLoaded;

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& root : m_Container->Children())
        roots.push_back(root.get());
    return roots;
}

void Scenes::Load(std::string_view scene, LoadMode mode) {
    Enqueue(nullptr, [scene = std::string(scene), mode] { LoadNow(scene, mode); });
}

// The first step fetches the tree only so that it is already loaded when LoadNow asks for it.
// LoadNow looks the name up again and logs an unknown one.
std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string_view scene, LoadMode mode) {
    return Enqueue([path = PathOf(scene).value_or("")] { Resources::FindTree(Folder, path); },
                   [scene = std::string(scene), mode] { LoadNow(scene, mode); });
}

Scene* Scenes::LoadNow(std::string_view name, LoadMode mode) {
    const std::optional<std::string> path = PathOf(name);
    if (!path) {
        Log::Error("There is no scene '{}'", name);
        return nullptr;
    }
    // Fetched before the old scenes go, so an exception here leaves them loaded.
    const GameObject& original = *Resources::FindTree(Folder, *path);
    auto& scenes = EngineLocal<State>().scenes;
    while (mode == LoadMode::Single && !scenes.empty())
        Unload(*scenes.back());

    // The whole scene wakes as one tree, so that the execution order holds across its roots.
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(*path));
    const std::unique_ptr<GameObject> clone = Cloner::Clone(original);
    GameObject& container = scene.Container();
    // Only the roots change hands; the clone's own top object is destroyed on return.
    for (std::unique_ptr<GameObject>& root : clone->m_Children)
        GameObject::Adopt(&container, std::move(root));
    container.m_Active = false;
    container.RefreshActive();

    Guarded([&] { OnLoaded(scene); });
    return &scene;
}

// The scene may be gone before its turn comes, for instance through a single load queued earlier.
// The Ref then tests false and nothing happens.
std::shared_ptr<SceneOperation> Scenes::UnloadAsync(Scene& scene) {
    return Enqueue(nullptr, [scene = Ref<Scene>(&scene)] {
        if (scene)
            Unload(*scene);
    });
}

void Scenes::Unload(Scene& scene) {
    DestroyRoots(scene);
    auto& scenes = EngineLocal<State>().scenes;
    // Looked up only after the roots are destroyed, since an OnDestroy may add a scene and so move
    // the list's elements. The scene must be in the list.
    const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
    scene.ReleaseHandles();
    World::Instance().Bury(std::move(*place));
    scenes.erase(place);
}

std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> loaded;
    for (const auto& scene : EngineLocal<State>().scenes)
        if (!scene->Path().empty())
            loaded.push_back(scene.get());
    return loaded;
}

Scene* Scenes::FindLoaded(std::string_view name) {
    for (Scene* scene : Loaded())
        if (IsNamed(scene->Path(), name))
            return scene;
    return nullptr;
}

Scene& Scenes::Active() {
    auto& scenes = EngineLocal<State>().scenes;
    return scenes.empty() ? *scenes.emplace_back(std::make_unique<Scene>("")) : *scenes.front();
}

void Scenes::MakePersistent(GameObject& object) {
    object.SetParent(&EngineLocal<State>().persistent.Container());
}

std::vector<GameObject*> Scenes::FindObjects(const std::function<bool(const GameObject&)>& matches, Search search) {
    std::vector<GameObject*> found;
    for (const GameObject* container : Containers())
        Collect(*container, matches, search, found);
    return found;
}

std::vector<GameObject*> Scenes::FindAllWithTag(std::string_view tag) {
    return FindObjects([&](const GameObject& object) { return object.Tag() == tag; });
}

GameObject* Scenes::FindWithTag(std::string_view tag) {
    const std::vector<GameObject*> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

// Handles only the operations queued before the call. A prepare step ends the call: with an
// asynchronous A and then a plain B queued, the first call reads A, and the second finishes A and
// then B.
void Scenes::AdvanceOperations() {
    auto& queue = EngineLocal<State>().pending;
    for (size_t count = queue.size(); count > 0; --count) {
        if (const auto prepare = std::exchange(queue.front().prepare, nullptr)) {
            queue.front().operation->progress = ProgressWhenRead;
            Guarded(prepare);
            return;
        }
        // Taken off the queue first, because finishing may queue more. Being done means that the
        // operation has been dealt with, not that it succeeded: a load of an unknown scene gets
        // there too.
        const Pending next = std::move(queue.front());
        queue.pop_front();
        Guarded(next.finish);
        next.operation->progress = 1;
        next.operation->isDone = true;
        Guarded(next.operation->OnCompleted);
    }
}

void Scenes::UnloadEverything() {
    State& state = EngineLocal<State>();
    // A scene object's last call may make a persistent singleton, and the other way round.
    for (int round = 0; round < 2; ++round) {
        while (!state.scenes.empty())
            Unload(*state.scenes.back());
        DestroyRoots(state.persistent);
    }
    // Comes last, so that operations queued while objects were being destroyed are dropped too.
    // Their OnCompleted is not raised.
    state.pending.clear();
}

// With two scenes, 0 and 1 give theirs, 2 gives the persistent container and 3 gives none.
GameObject* Scenes::ContainerAt(size_t index) {
    const State& state = EngineLocal<State>();
    if (index < state.scenes.size())
        return &state.scenes[index]->Container();
    return index == state.scenes.size() ? &state.persistent.Container() : nullptr;
}

std::vector<GameObject*> Scenes::Containers() {
    const State& state = EngineLocal<State>();
    std::vector<GameObject*> containers;
    for (const auto& scene : state.scenes)
        containers.push_back(&scene->Container());
    containers.push_back(&state.persistent.Container());
    return containers;
}

} // namespace Stonefray
