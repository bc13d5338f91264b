/*
 * Copies a tree of game objects in two passes. CopyTree first makes every object and component and
 * pairs each with its original; only then are the components' fields copied, so a reference to
 * something later in the tree already has a copy to point to. The pairing is kept on the originals
 * themselves, and lasts as long as the Cloner.
 */
#include "engine/core/Cloner.h"

#include "engine/core/GameObject.h"

namespace Stonefray {

std::unique_ptr<GameObject> Cloner::Clone(const GameObject& original) {
    Cloner cloner;
    cloner.m_Originals.reserve(64);
    std::unique_ptr<GameObject> copy = cloner.CopyTree(original);
    // Embedded assets join the list as they are met, and copy their own fields.
    for (size_t i = 0, count = cloner.m_Originals.size(); i < count; ++i)
        if (const Object& object = *cloner.m_Originals[i]; typeid(object) != typeid(GameObject))
            cloner.CopyFields(object);
    return copy;
}

Cloner::~Cloner() {
    // Also runs when copying throws. A pointer left behind would lead a later clone to this one's
    // copies.
    for (const Object* original : m_Originals)
        original->m_CloneInProgress = nullptr;
}

std::unique_ptr<Object> Cloner::CloneEmbedded(const Object& original) {
    std::unique_ptr<Object> copy = original.TypeDescription().Create();
    // Must come before CopyFields, which finds the copy through the pairing. Clone fixes its count
    // before its loop, so it never reaches objects added here, and their fields have to be copied
    // now.
    Pair(original, *copy);
    CopyFields(original);
    return copy;
}

std::unique_ptr<GameObject> Cloner::CopyTree(const GameObject& original) {
    std::unique_ptr<GameObject> copy = GameObject::MakeDetached(original.m_Name);
    // Clone's second pass skips game objects, so a new member of GameObject that clones should
    // keep has to be copied here.
    copy->m_Tag = original.m_Tag;
    copy->m_Layer = original.m_Layer;
    copy->m_ActiveSelf = original.m_ActiveSelf;
    copy->m_LocalPosition = original.m_LocalPosition;
    copy->m_LocalRotation = original.m_LocalRotation;
    copy->m_LocalScale = original.m_LocalScale;
    Pair(original, *copy);

    copy->m_Components.reserve(original.m_Components.size());
    for (const auto& component : original.m_Components) {
        Component& added = copy->AttachComponent(component->TypeDescription());
        added.m_Enabled = component->m_Enabled;
        Pair(*component, added);
    }
    copy->m_Children.reserve(original.m_Children.size());
    for (const auto& child : original.m_Children)
        copy->m_Children.emplace_back(CopyTree(*child))->m_Parent = copy.get();
    return copy;
}

void Cloner::Pair(const Object& original, Object& copy) {
    original.m_CloneInProgress = &copy;
    copy.m_ContentSource = original.m_ContentSource;
    m_Originals.push_back(&original);
}

void Cloner::CopyFields(const Object& original) {
    Object* copy = original.m_CloneInProgress;
    for (const Field& field : original.TypeDescription().fields)
        field.copy(field.address(copy), field.address(const_cast<Object*>(&original)), *this);
}

} // namespace Stonefray
