#pragma once

#include "engine/core/GameObject.h"

#include <deque>

namespace Stonefray {

class ObjectPooler;

/// Marks a template as poolable.
class PooledObject : public Component {
public:
    void Init(ObjectPooler* pooler);
    /// Hides it and hands it back; without a pool it is destroyed.
    void Recycle();
    bool IsOwnedBy(const ObjectPooler* pooler) const;
    void RemovePoolOwnership() { m_pooler = nullptr; }

protected:
    /// The place to reset its look.
    virtual void OnRecycled() {}

private:
    Ref<ObjectPooler> m_pooler;

    DESCRIBE(PooledObject, Component, Recycle);
};

/// Keeps inactive clones of one template as its children, for effects that are shown often.
class ObjectPooler : public Component {
public:
    enum class EmptyPoolBehaviour { ReturnNull, GrowByOne, DoubleSize };
    DESCRIBE_NESTED_ENUM(EmptyPoolBehaviour, ReturnNull, GrowByOne, DoubleSize);

    void Awake() override;

    /// Starts over with another template. Clones that are out are destroyed when they are recycled.
    void SetupPool(PooledObject* original);
    /// An active clone, placed like the template; none if the pool is empty and may not grow.
    GameObject* GetObject();
    void RecycleObject(PooledObject& object);

private:
    void InstantiateNewObjects(unsigned count);

    Ref<PooledObject> m_template;
    /// At the start, and the step by which DoubleSize grows.
    unsigned m_size = 0;
    EmptyPoolBehaviour m_emptyPoolBehaviour = EmptyPoolBehaviour::ReturnNull;
    std::deque<Ref<PooledObject>> m_pool;
    std::vector<Ref<PooledObject>> m_objectsOutOfPool;

    DESCRIBE(ObjectPooler, Component, m_template, m_size, m_emptyPoolBehaviour);
};

/// A pool for code that keeps track of its own clones. A recycled one comes back inactive.
template <std::derived_from<Component> T>
class GenericObjectPool {
public:
    explicit GenericObjectPool(const GameObject& original) : m_template(original.GetComponent<T>()) {}

    T* GetObject() {
        std::erase_if(m_deadPool, [](const Ref<T>& object) { return !object; });
        if (m_deadPool.empty())
            return Instantiate(m_template);
        T* oldest = m_deadPool.front();
        m_deadPool.pop_front();
        return oldest;
    }

    void Recycle(T& pooledObject) {
        pooledObject.Owner().SetActive(false);
        m_deadPool.emplace_back(&pooledObject);
    }

private:
    Ref<T> m_template;
    std::deque<Ref<T>> m_deadPool;
};

} // namespace Stonefray
