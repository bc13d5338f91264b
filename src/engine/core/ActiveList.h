#pragma once

#include "engine/core/EngineLocal.h"
#include "engine/core/Object.h"

#include <vector>

namespace Stonefray {

/// The components of one kind that are enabled, in the order in which they became so. It spares each frame a walk
/// through every scene.
template <class T>
class ActiveList {
public:
    static const std::vector<Ref<T>>& All() { return EngineLocal<ActiveList>().m_Items; }
    static void Add(T& item) { EngineLocal<ActiveList>().m_Items.push_back(&item); }
    static void Remove(T& item) {
        std::erase_if(EngineLocal<ActiveList>().m_Items, [&](Ref<T> other) { return other.Id() == item.InstanceId(); });
    }

private:
    std::vector<Ref<T>> m_Items;
};

} // namespace Stonefray
