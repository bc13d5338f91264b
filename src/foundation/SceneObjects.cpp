/*
 * Helpers that show, hide, destroy and find scene objects and mostly accept null. Destruction
 * works on a copied list of children, and the searches go depth first through active and inactive
 * objects alike.
 */
#include "foundation/SceneObjects.h"

#include "engine/core/Scenes.h"
#include "engine/core/Text.h"

namespace Stonefray {
namespace {

// A copy of the child list, so that destroying children while looping cannot shift the indices. A
// null parent gives an empty list.
std::vector<Ref<GameObject>> ChildrenOf(const GameObject* parent) {
    std::vector<Ref<GameObject>> children;
    for (int i = 0; parent && i < parent->ChildCount(); ++i)
        children.emplace_back(&parent->Child(i));
    return children;
}

// Both parameters are taken by value, so they live in the routine across its waits. A delay of
// zero or less skips the loop and runs the action without waiting.
Routine DelayUntilEndOfFrame(int frameDelay, std::function<void()> action) {
    for (; frameDelay > 0; --frameDelay)
        co_await EndOfFrame();
    action();
}

} // namespace

// Compares the object's own flag, not whether its parents are active, and leaves out a SetActive
// that would change nothing.
void ActivateSceneObject(GameObject* object, bool activate) {
    if (object && object->ActiveSelf() != activate)
        object->SetActive(activate);
}

void ActivateSceneObject(const Component* component, bool activate) {
    if (component)
        ActivateSceneObject(&component->Owner(), activate);
}

void ActivateSceneObjects(std::span<const Ref<GameObject>> objects, bool activate) {
    for (GameObject* object : objects)
        ActivateSceneObject(object, activate);
}

void DestroyAllChildren(GameObject* parent, std::span<const Ref<GameObject>> kept) {
    for (GameObject* child : ChildrenOf(parent))
        if (std::ranges::find(kept, child, &Ref<GameObject>::Get) == kept.end())
            Destroy(child);
}

void DestroyAllChildrenExcept(GameObject* parent, GameObject* kept) {
    DestroyAllChildren(parent, std::array{Ref<GameObject>(kept)});
}

void DestroyAllChildrenImmediate(GameObject* parent) {
    for (GameObject* child : ChildrenOf(parent))
        DestroyImmediate(child);
}

void SafeDestroy(Ref<GameObject>& object) {
    // The caller's reference is already null when Destroy is called.
    Destroy(std::exchange(object, nullptr));
}

void InvokeAtEndOfFrame(Component& component, int frameDelay, std::function<void()> action) {
    component.StartRoutine(DelayUntilEndOfFrame(frameDelay, std::move(action)));
}

GameObject* FindIncludingInactive(std::string_view name) {
    // Roots are searched one after the other, so a match deep under an earlier root wins over a
    // later root of that name.
    for (GameObject* root : Scenes::Active().Roots())
        if (GameObject* match = FindInChildrenIncludingInactive(root, name))
            return match;
    return nullptr;
}

GameObject* FindInChildrenIncludingInactive(GameObject* root, std::string_view name) {
    // One test serves two cases: a null root returns null, and a root that matches is returned
    // before its descendants are looked at.
    if (!root || Text::EqualsIgnoreCase(root->Name(), name))
        return root;
    for (const auto& child : root->Children())
        if (GameObject* match = FindInChildrenIncludingInactive(child.get(), name))
            return match;
    return nullptr;
}

std::string FullNameAndPath(const GameObject& object) {
    // Recurses up to the topmost object, then adds names on the way back: A gives "root.A.", and
    // its child B adds "B.".
    return (object.Parent() ? FullNameAndPath(*object.Parent()) : "root.") + object.Name() + ".";
}

void IsDeprecated(const Component& component) {
    Log::Error("Deprecated behaviour '{}' at '{}'", component.TypeDescription().Name(),
               FullNameAndPath(component.Owner()));
}

} // namespace Stonefray
