/*
 * Keeps the enabled boxes in an active list and finds the nearest one that a ray enters. Raycast
 * filters them by layer and asks each for its distance, which Intersect works out in the box's own
 * space.
 */
#include "engine/render/BoxCollider.h"

#include "engine/core/ActiveList.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

void BoxCollider::OnEnable() {
    ActiveList<BoxCollider>::Add(*this);
}

void BoxCollider::OnDisable() {
    ActiveList<BoxCollider>::Remove(*this);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Matrix4& localToWorld = Owner().LocalToWorld();
    // A box flattened by a zero scale has no inverse, so it cannot be hit.
    if (!std::isnormal(glm::determinant(localToWorld)))
        return std::nullopt;
    const Matrix4 toLocal = glm::inverse(localToWorld);
    const Vector3 origin = Vector3(toLocal * Vector4(ray.origin, 1)) - m_Centre;
    // Not normalised, so that distances stay in units of the world ray and can be compared between
    // boxes.
    const Vector3 direction = toLocal * Vector4(ray.direction, 0);
    const Vector3 half = glm::abs(m_Size) / 2.0f;

    float enter = std::numeric_limits<float>::lowest(), leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        // The ray is within the box while it is between both faces on every axis. From -5 with
        // direction 1 and half size 0.5, this axis gives 4.5 to 5.5.
        const float middle = -origin[axis] / direction[axis], reach = half[axis] / std::abs(direction[axis]);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : ActiveList<BoxCollider>::All()) {
        const auto distance = layers.Contains(collider->Owner().Layer()) ? collider->Intersect(ray) : std::nullopt;
        // Boxes at equal distance: the later one in the list wins.
        if (distance && *distance <= (nearest ? nearest->distance : maxDistance))
            nearest = RaycastHit{ray.At(*distance), *distance, collider};
    }
    return nearest;
}

} // namespace Stonefray
