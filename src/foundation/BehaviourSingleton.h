#pragma once

#include "engine/core/Scenes.h"

namespace Stonefray {

/// Finds or creates the one T, and keeps it across scene loads. A T may ask for itself during its own Awake.
template <class T>
class BehaviourSingleton {
public:
    static T& GetSingletonInstance() {
        if (!s_Instance) {
            T* instance = Scenes::Find<T>();
            s_Instance = instance ? instance : Create();
            Scenes::MakePersistent(s_Instance->Owner());
        }
        return *s_Instance;
    }

    /// Never creates one.
    static bool HasInstance() { return static_cast<bool>(s_Instance); }

private:
    static T* Create() {
        const std::string name(TypeInfo::Of(typeid(T)).Name());
        Log::Info("Creating Singleton Instance of {}", name);
        return GameObject::Create(name)->AddComponent<T>();
    }

    static inline thread_local Ref<T> s_Instance;
};

} // namespace Stonefray
