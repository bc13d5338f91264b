#pragma once

// Anything that others refer to is an Object, and they hold it by Ref: a weak handle that reads as none once its
// target is destroyed. Raw pointers and references are for parameters and locals only. They stay safe to follow
// until the end of the frame, because that is when the memory of destroyed scene objects is freed.
//
// Objects belong to the main thread.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Stonefray {

class ContentNode;
class Lint;
class Object;
class TypeInfo;

/// Names one object for the life of the process; 0 names none.
using ObjectId = std::uint64_t;

namespace Detail {
struct ObjectSlot {
    ObjectId id;
    Object* object;
};
/// This thread's objects, indexed by the low half of an id. Slot 0 is always empty.
/// Every reference reads it, so it takes the quickest way to a thread's own data, which a program that links the
/// engine statically may.
extern constinit thread_local ObjectSlot* g_ObjectSlots [[gnu::tls_model("local-exec")]];
[[noreturn]] void ThrowNullReference();
} // namespace Detail

class Object {
public:
    Object();
    /// A copy is another object: handles and subscriptions stay with the original.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    static Object* FromId(ObjectId id) {
        const Detail::ObjectSlot& slot = Detail::g_ObjectSlots[static_cast<std::uint32_t>(id)];
        return slot.id == id ? slot.object : nullptr;
    }

    ObjectId InstanceId() const { return m_InstanceId; }
    bool IsDestroyed() const { return FromId(m_InstanceId) == nullptr; }

    /// The description of this object's own class, which must be registered.
    const TypeInfo& TypeDescription() const;
    /// Where content defines this object or its original; none for one made in code.
    const ContentNode* ContentSource() const { return m_ContentSource; }

    /// The lint calls this on everything in the content, loaded but never activated, to check the names that
    /// loading cannot: terms, data paths, animation states and the like.
    virtual void Validate(Lint& lint) const {}
    /// Called after a binding or an animation has written a field that has no setter.
    virtual void OnFieldWritten() {}

    static void Describe(auto&) {}

protected:
    /// Makes every handle to this object read as none.
    void ReleaseHandles();

private:
    friend class Cloner;
    friend class ContentLoader;
    friend class TypeInfo;

    ObjectId m_InstanceId;
    mutable const TypeInfo* m_TypeDescription = nullptr;
    const ContentNode* m_ContentSource = nullptr;
    mutable Object* m_CloneInProgress = nullptr;
};

template <class T, class Known>
bool IsInstance(const Known& object) {
    if constexpr (std::is_base_of_v<T, Known>)
        return true;
    else
        return dynamic_cast<const T*>(&object) != nullptr;
}

/// A weak handle to an Object, or to an interface that an Object implements. It converts to and from `T*`.
/// Following one that reads as none throws, which the engine reports at the callback's boundary.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if constexpr (std::is_base_of_v<Object, T>)
            m_Id = target ? static_cast<const Object*>(target)->InstanceId() : 0;
        else
            m_Id = target ? dynamic_cast<const Object&>(*target).InstanceId() : 0;
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : m_Id(other.Id()) {}

    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(Object::FromId(m_Id));
        else
            return dynamic_cast<T*>(Object::FromId(m_Id));
    }
    operator T*() const { return Get(); }
    explicit operator bool() const { return Object::FromId(m_Id) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target)
            Detail::ThrowNullReference();
        return *target;
    }

    /// Stays the same after the target is destroyed.
    ObjectId Id() const { return m_Id; }

private:
    ObjectId m_Id = 0;
};

} // namespace Stonefray
