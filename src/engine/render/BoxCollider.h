#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/render/View.h"

namespace Stonefray {

/// A box for rays to hit, and nothing more: there is no physics. With no height it is a plane.
class BoxCollider : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// How far along a ray enters it. A ray that starts inside does not hit it.
    std::optional<float> Intersect(const Ray& ray) const;

    Vector3 m_Size{1};
    Vector3 m_Centre;

    DESCRIBE(BoxCollider, Component, m_Size, m_Centre);
};

struct RaycastHit {
    Vector3 point;
    float distance = 0;
    Ref<BoxCollider> collider;
};

/// The nearest enabled box on one of the layers.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);

} // namespace Stonefray
