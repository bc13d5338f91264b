#pragma once

#include "engine/core/EngineLocal.h"
#include "engine/core/Scenes.h"

namespace Stonefray {

/// For the Awake of a manager of which there is one, kept across scenes and found as `EngineLocal<Ref<T>>()`.
/// A second one has its object destroyed, and gets false.
template <class T>
bool ClaimPersistentInstance(T& manager) {
    Ref<T>& instance = EngineLocal<Ref<T>>();
    if (instance) {
        Destroy(&manager.Owner());
        return false;
    }
    instance = &manager;
    Scenes::MakePersistent(manager.Owner());
    return true;
}

} // namespace Stonefray
