#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace Stonefray {

/// A node of a scene or of a template: a name, a place, ordered children and ordered components.
class GameObject final : public Object {
public:
    /// A new, active object: last under `parent`, or a root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    /// Its own flag.
    bool ActiveSelf() const { return m_ActiveSelf; }
    /// Whether it and all its ancestors are active. A template never is.
    bool IsActive() const { return m_Active; }
    void SetActive(bool active);
    /// Whether Destroy has been called on it, so that it will be gone by the end of the frame.
    bool IsDoomed() const { return m_Doomed; }

    /// None for a root.
    GameObject* Parent() const { return m_Parent && !m_Parent->m_IsContainer ? m_Parent : nullptr; }
    GameObject& Root();
    /// With no parent it becomes a root of the scene that it is in.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    /// Also true for the object itself.
    bool IsChildOf(const GameObject* ancestor) const;
    /// Do not add, move or immediately destroy children while walking this.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    GameObject& Child(int index) const { return *m_Children.at(index); }
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    /// Follows a path of names, "." and ".." from here, through inactive objects too.
    GameObject* Find(std::string_view path);

    Vector3 LocalPosition() const { return m_LocalPosition; }
    Quaternion LocalRotation() const { return m_LocalRotation; }
    Vector3 LocalEuler() const { return ToEuler(m_LocalRotation); }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    /// The product of its own and its ancestors' scales.
    Vector3 WorldScale() const;
    Vector3 Forward() const { return Rotation() * Vector3{0, 0, 1}; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// An axis whose scale is zero gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    Component& AddComponent(const TypeInfo& type);
    template <std::derived_from<Component> T>
    T* AddComponent() {
        return static_cast<T*>(&AddComponent(TypeInfo::Of(typeid(T))));
    }

    // T is a class of component, a base or an interface. Searches go in hierarchy order and always look at the object
    // on which they start, even if it is inactive or a template.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components)
            if (T* match = ComponentCast<T>(*component))
                return match;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* match = GetComponent<T>();
        for (auto child = m_Children.begin(); !match && child != m_Children.end(); ++child)
            if ((*child)->IsIncludedIn(search))
                match = (*child)->template GetComponentInChildren<T>(search);
        return match;
    }
    template <class T>
    T* GetComponentInParent(Search search = Search::ActiveOnly) const {
        T* match = GetComponent<T>();
        for (const GameObject* ancestor = Parent(); !match && ancestor; ancestor = ancestor->Parent())
            if (ancestor->IsIncludedIn(search))
                match = ancestor->GetComponent<T>();
        return match;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        CollectOwn(matches);
        return matches;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        CollectComponents(matches, search);
        return matches;
    }
    /// Appends what GetComponentsInChildren would give, for callers that reuse one list.
    template <class T>
    void CollectComponents(std::vector<T*>& matches, Search search = Search::ActiveOnly) const {
        CollectOwn(matches);
        for (const auto& child : m_Children)
            if (child->IsIncludedIn(search))
                child->CollectComponents(matches, search);
    }

    /// Calls the handler of that name on each of its components that has one. False if none has.
    bool SendMessage(std::string_view handler, const Variant& argument = {});
    /// The same for it and all its active descendants.
    void BroadcastMessage(std::string_view handler, const Variant& argument = {});

    /// The unseen parent of a scene's roots (active), or of the templates (not).
    static std::unique_ptr<GameObject> MakeContainer(bool active);

private:
    friend class Cloner;
    friend class ContentLoader;
    friend class Scenes;
    friend class World;
    friend GameObject* Instantiate(const GameObject* original, GameObject* parent);
    friend GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                   GameObject* parent);
    friend void Destroy(GameObject* object, float delay);
    friend void DestroyImmediate(Component* component);

    explicit GameObject(std::string name) : m_Name(std::move(name)) {}
    static std::unique_ptr<GameObject> MakeDetached(std::string name);

    bool IsIncludedIn(Search search) const { return m_ActiveSelf || search == Search::IncludeInactive; }
    template <class T>
    void CollectOwn(std::vector<T*>& matches) const {
        for (const auto& component : m_Components)
            if (T* match = ComponentCast<T>(*component))
                matches.push_back(match);
    }

    GameObject& Container();
    Component& AttachComponent(const TypeInfo& type);
    void DestroyComponent(Component& component);
    /// Makes an object the last child of `parent`, or a root of the active scene, without waking it.
    static GameObject& Adopt(GameObject* parent, std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    /// Wakes an object that has just been adopted, and tells its parent.
    void Arrive();
    void NotifyOwn(void (Component::*callback)());
    /// Brings the subtree's inherited flags up to date and makes the calls that follow from it.
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void MarkDying(std::vector<Component*>& components);
    void ReleaseTree();
    void InvalidateMatrix();

    std::string m_Name;
    std::string m_Tag;
    GameObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Vector3 m_LocalPosition{0};
    Quaternion m_LocalRotation{1, 0, 0, 0};
    Vector3 m_LocalScale{1};
    mutable Matrix4 m_LocalToWorld;
    int m_Layer = 0;
    mutable bool m_MatrixIsStale = true;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_IsContainer = false;
    bool m_Doomed = false;
    bool m_Dying = false;

    bool GetActive() const { return m_ActiveSelf; }

    DESCRIBE(GameObject, Object, GetActive, SetActive, LocalPosition, SetLocalPosition, LocalEuler, SetLocalEuler,
             LocalScale, SetLocalScale, Position, SetPosition);
};

/// Clones a template or a live object, last under `parent` or as a root of the active scene. The clone keeps the
/// original's name and local place, and is woken inside this call if it is active. None gives none.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
/// The same at a place in the world.
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        GameObject* parent = nullptr);

/// Clones the object that a component is on, and gives the clone's counterpart of that component.
template <std::derived_from<Component> T, class... Placement>
T* Instantiate(const T* original, const Placement&... placement) {
    if (!original)
        return nullptr;
    size_t index = 0;
    while (original->Owner().Components().at(index).get() != original)
        ++index;
    const auto& components = Instantiate(&original->Owner(), placement...)->Components();
    return index < components.size() ? ComponentCast<T>(*components[index]) : nullptr;
}

template <std::derived_from<Component> T, class... Placement>
T* Instantiate(const Ref<T>& original, const Placement&... placement) {
    return Instantiate(original.Get(), placement...);
}

/// Destroys once the frame's updates are over, or after a delay in game time. None is ignored.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component);
/// Makes the last calls now, and all handles read as none from here on. Safe inside the object's own callbacks.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

template <class T>
T* Component::GetComponent() const {
    return m_Owner->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(Search search) const {
    return m_Owner->GetComponentInChildren<T>(search);
}

template <class T>
T* Component::GetComponentInParent(Search search) const {
    return m_Owner->GetComponentInParent<T>(search);
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return m_Owner->GetComponents<T>();
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(Search search) const {
    return m_Owner->GetComponentsInChildren<T>(search);
}

} // namespace Stonefray
