/*
 * Updates colliders in the order in which they were added, which also shapes their order in the
 * cells' lists and so the order in which contacts are found.
 */
#include "battle/sim/board/FixedCollisionManager.h"

#include "battle/sim/board/FixedCollider.h"

namespace Stonefray {

void FixedCollisionManager::AddCollider(IFixedCollider& collider) {
    m_Colliders.emplace_back(&collider);
    collider.ReserveCells();
}

void FixedCollisionManager::RemoveCollider(IFixedCollider& collider) {
    collider.OnRemoved();
    // Handles whose collider has gone are dropped along the way.
    std::erase_if(m_Colliders, [&](const IFixedCollider* entry) { return !entry || entry == &collider; });
}

void FixedCollisionManager::Update() {
    for (IFixedCollider* collider : m_Colliders)
        if (collider)
            collider->ColliderUpdate();
}

} // namespace Stonefray
