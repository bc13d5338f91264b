#pragma once

// Conveniences on scene objects that do nothing when given none, since most references in content are optional.
//
// The engine itself has the rest: events keep a subscription single, an empty Callback may be called, CallAfter
// delays a call, GetComponentInChildren finds a required component, and Scenes::Find searches inactive objects too.

#include "engine/core/GameObject.h"

#include <span>

namespace Stonefray {

void ActivateSceneObject(GameObject* object, bool activate = true);
void ActivateSceneObject(const Component* component, bool activate = true);
void ActivateSceneObjects(std::span<const Ref<GameObject>> objects, bool activate);
inline void DeactivateSceneObject(GameObject* object) {
    ActivateSceneObject(object, false);
}
inline void DeactivateSceneObject(const Component* component) {
    ActivateSceneObject(component, false);
}

/// Both destroy at the end of the frame.
void DestroyAllChildren(GameObject* parent, std::span<const Ref<GameObject>> kept = {});
void DestroyAllChildrenExcept(GameObject* parent, GameObject* kept);
void DestroyAllChildrenImmediate(GameObject* parent);
/// Destroys the object and clears the reference.
void SafeDestroy(Ref<GameObject>& object);

/// Calls after that many ends of a frame; with none, at once. Not if the component is gone or hidden by then.
void InvokeAtEndOfFrame(Component& component, int frameDelay, std::function<void()> action);

/// The first T on the component's object or its active descendants; else a new one on its object, passed to `setup`.
template <class T>
T* GetOrCreate(Component& component, const std::function<void(T&)>& setup = {}) {
    if (T* existing = component.GetComponentInChildren<T>())
        return existing;
    T* added = component.Owner().AddComponent<T>();
    if (setup)
        setup(*added);
    return added;
}

/// Both ignore case. The first searches the active scene.
GameObject* FindIncludingInactive(std::string_view name);
GameObject* FindInChildrenIncludingInactive(GameObject* root, std::string_view name);

/// "root.A.B."
std::string FullNameAndPath(const GameObject& object);
/// Reports a component that content should no longer place.
void IsDeprecated(const Component& component);

} // namespace Stonefray
