#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// A loaded scene: a named list of root objects.
class Scene : public Object {
public:
    explicit Scene(std::string path) : m_Path(std::move(path)) {}

    /// As its file spells it, such as "Frontend/scn_FrontEnd".
    const std::string& Path() const { return m_Path; }
    /// The last part of the path.
    std::string Name() const { return m_Path.substr(m_Path.rfind('/') + 1); }
    std::vector<GameObject*> Roots() const;
    GameObject& Container() const { return *m_Container; }

private:
    friend class Scenes;

    std::string m_Path;
    std::unique_ptr<GameObject> m_Container = GameObject::MakeContainer(true);
};

/// A load or an unload that takes a few frames.
struct SceneOperation {
    float progress = 0;
    bool isDone = false;
    Event<> OnCompleted;
};

enum class LoadMode { Single, Additive };

/// The loaded scenes. One is named by its path under content/scenes or by its name alone, in any case.
class Scenes {
public:
    static constexpr std::string_view Folder = "scenes";

    /// Raised after a new scene's objects have woken, and before they start.
    static thread_local Event<Scene&> OnLoaded;

    /// Loads at the start of the next frame. A single load first destroys all but the persistent objects. A scene
    /// that does not exist is logged and changes nothing.
    static void Load(std::string_view scene, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneOperation> LoadAsync(std::string_view scene, LoadMode mode = LoadMode::Single);
    /// For start-up and tests.
    static Scene* LoadNow(std::string_view scene, LoadMode mode = LoadMode::Single);
    /// The only scene may be unloaded too.
    static std::shared_ptr<SceneOperation> UnloadAsync(Scene& scene);

    static std::vector<Scene*> Loaded();
    static Scene* FindLoaded(std::string_view scene);
    /// The oldest loaded scene, which new root objects join. With none loaded, an empty one without a name.
    static Scene& Active();

    /// Makes an object a root that survives scene changes.
    static void MakePersistent(GameObject& object);

    // Searches go through the scenes in the order of loading, then through the persistent objects.
    template <class T>
    static T* Find(Search search = Search::ActiveOnly) {
        for (size_t i = 0; const GameObject* container = ContainerAt(i); ++i)
            if (T* match = container->GetComponentInChildren<T>(search))
                return match;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        std::vector<T*> matches;
        for (size_t i = 0; const GameObject* container = ContainerAt(i); ++i)
            container->CollectComponents(matches, search);
        return matches;
    }
    static std::vector<GameObject*> FindObjects(const std::function<bool(const GameObject&)>& matches,
                                                Search search = Search::ActiveOnly);
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);
    static GameObject* FindWithTag(std::string_view tag);

    /// For the engine's main loop.
    static void AdvanceOperations();
    static void UnloadEverything();

private:
    static std::vector<GameObject*> Containers();
    /// The same one by one, without a list, so that a search allocates nothing of its own. None past the last.
    static GameObject* ContainerAt(size_t index);
    static void Unload(Scene& scene);
};

} // namespace Stonefray
