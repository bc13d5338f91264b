/*
 * Lends out clones of a template and takes them back, so that they are reused instead of made
 * anew. Clones move between two lists: m_pool holds the hidden ones that are ready,
 * m_objectsOutOfPool those in use. GetObject takes from the front of the first, and a clone's
 * Recycle hides it and has its pooler append it again, so the one that has waited longest goes out
 * next.
 */
#include "foundation/ObjectPooler.h"

namespace Stonefray {

void PooledObject::Init(ObjectPooler* pooler) {
    m_pooler = pooler;
    Owner().SetActive(true);
}

void PooledObject::Recycle() {
    Owner().SetActive(false);
    // Runs while the object is hidden and not yet queued, so the reset is done before anyone can
    // be handed it again.
    OnRecycled();
    if (m_pooler)
        m_pooler->RecycleObject(*this);
    else
        Destroy(&Owner());
}

bool PooledObject::IsOwnedBy(const ObjectPooler* pooler) const {
    return m_pooler.Get() == pooler;
}

void ObjectPooler::Awake() {
    if (m_template)
        SetupPool(m_template);
}

void ObjectPooler::SetupPool(PooledObject* original) {
    if (!original) {
        Log::Warning("Not creating a pool of missing objects: set a valid template");
        return;
    }
    m_template = original;
    // Both lists are emptied before their loops run. Clones in use lose their owner here, which
    // makes their own Recycle take the branch that destroys them.
    for (PooledObject* object : std::exchange(m_objectsOutOfPool, {}))
        if (object)
            object->RemovePoolOwnership();
    for (PooledObject* object : std::exchange(m_pool, {}))
        if (object)
            Destroy(&object->Owner());
    InstantiateNewObjects(m_size);
}

GameObject* ObjectPooler::GetObject() {
    // Clones may have been destroyed while they waited; dropping the dead references first means
    // the front one is alive.
    std::erase_if(m_pool, [](const Ref<PooledObject>& object) { return !object; });
    if (m_pool.empty()) {
        if (m_emptyPoolBehaviour == EmptyPoolBehaviour::ReturnNull)
            Log::Error("Trying to get an object from an empty pool");
        else
            InstantiateNewObjects(m_emptyPoolBehaviour == EmptyPoolBehaviour::DoubleSize ? m_size : 1);
    }
    // Still empty if the pool may not grow, if the template is missing, or if m_size is 0 under
    // DoubleSize.
    if (m_pool.empty())
        return nullptr;

    PooledObject& object = *m_pool.front();
    m_pool.pop_front();
    m_objectsOutOfPool.emplace_back(&object);
    const GameObject& original = m_template->Owner();
    // The last user may have moved, turned or scaled the clone. Init comes after this, so it
    // becomes active only once it is in place.
    object.Owner().SetPosition(original.Position());
    object.Owner().SetRotation(original.Rotation());
    object.Owner().SetLocalScale(original.LocalScale());
    object.Init(this);
    return &object.Owner();
}

void ObjectPooler::RecycleObject(PooledObject& object) {
    if (!object.IsOwnedBy(this)) {
        Log::Error("Trying to recycle a PooledObject with an ObjectPooler that doesn't own it");
        // Only the component goes: the object may belong to another pool, or to a scene that still shows it, and
        // without the component it can never be handed to a pool again.
        Destroy(&object);
        return;
    }
    // Recycling twice must not queue a clone twice, or two callers would be handed the same one.
    if (std::erase_if(m_objectsOutOfPool, [&](PooledObject* out) { return out == &object; }) == 0)
        return;
    // A user may have attached the clone elsewhere; under the pooler it no longer depends on that
    // parent.
    object.Owner().SetParent(&Owner());
    m_pool.emplace_back(&object);
}

void ObjectPooler::InstantiateNewObjects(unsigned count) {
    if (!m_template) {
        Log::Warning("The pool's template is missing, so no objects will be made");
        return;
    }
    for (; count > 0; --count) {
        if (PooledObject* clone = Instantiate(m_template, &Owner())) {
            clone->Owner().SetActive(false);
            m_pool.emplace_back(clone);
        } else {
            Log::Error("Failed to instantiate pooled object");
        }
    }
}

} // namespace Stonefray
