#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

namespace Stonefray {

class GameObject;

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

/// One behaviour of a scene object: its settings, its state and its rule. Include GameObject.h to use one.
///
/// Do nothing in a constructor or destructor: templates are made of the same classes, and get none of the calls below.
class Component : public Object {
public:
    /// Redeclare this in the few components that must be woken and updated before (below 0) or after the others.
    /// Equals go in the order in which they were authored.
    static constexpr int ExecutionOrder = 0;

    /// Once, when its object first becomes active: inside Instantiate or AddComponent if it is active already.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first frame, and after the Awake of everything that was created with it.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if it has had its Awake. References to it and to its object still hold.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    /// Its object, or an ancestor, has been given another parent.
    virtual void OnParentChanged() {}
    /// Its own object has been given another parent. Unlike the other calls, this is made even before Awake.
    virtual void OnReparented(bool keptWorldPosition) {}
    /// Its object has gained or lost a child, or their order has changed.
    virtual void OnChildrenChanged() {}

    /// The scene object that this is a part of.
    GameObject& Owner() const { return *m_Owner; }

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return m_Running; }
    bool IsAwake() const { return m_Awake; }

    /// Runs a routine up to its first wait. It ends when the object is deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    void StopAllRoutines() { ++m_RoutineGeneration; }
    /// A routine that waits and then makes one call.
    RoutineHandle CallAfter(float seconds, std::function<void()> action);

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    T* GetComponentInParent(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const;

private:
    friend class Cloner;
    friend class GameObject;
    friend class RunningRoutine;
    friend class World;

    /// Makes whichever of Awake, OnEnable and OnDisable is due.
    void Reconcile();
    /// Makes the last calls; the caller then releases the handles.
    void Retire();

    GameObject* m_Owner = nullptr;
    std::uint64_t m_Serial = 0;
    unsigned m_RoutineGeneration = 0;
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Scheduled = false;
    bool m_Retired = false;

    DESCRIBE(Component, Object, Enabled, SetEnabled);
};

/// A dynamic_cast that remembers, for each class of component, whether it succeeds.
template <class T>
T* ComponentCast(Component& component) {
    enum Answer : char { Unknown, Yes, No };
    // Per thread, since engines on two threads may ask at once.
    static thread_local std::vector<Answer> answers;
    const size_t index = component.TypeDescription().index;
    if (index >= answers.size())
        answers.resize(index + 1, Unknown);
    if (answers[index] == Unknown)
        answers[index] = IsInstance<T>(component) ? Yes : No;
    if (answers[index] == No)
        return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(&component);
    else
        return dynamic_cast<T*>(&component);
}

} // namespace Stonefray
