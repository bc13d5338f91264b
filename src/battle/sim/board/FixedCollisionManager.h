#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace Stonefray {

class IFixedCollider;

/// The simulation's colliders, in the order in which they came.
class FixedCollisionManager {
public:
    /// It enters its cells at the next update.
    void AddCollider(IFixedCollider& collider);
    void RemoveCollider(IFixedCollider& collider);
    void Update();

private:
    std::vector<Ref<IFixedCollider>> m_Colliders;
};

} // namespace Stonefray
