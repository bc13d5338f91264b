/*
 * On a Reach look, the line is set from the object's own position to the event's. An end below
 * m_Height is lifted to it, and a higher one keeps its own height.
 */
#include "battle/view/effects/LightningTrail.h"

#include "engine/render/effects/LineRenderer.h"

namespace Stonefray {

void LightningTrail::OnLook(const LookEvent& event) {
    if (event.kind == LookEvent::Kind::Reach)
        InitTrail(Owner().Position(), event.at);
}

void LightningTrail::InitTrail(Vector3 startPosition, Vector3 endPosition) {
    const auto raised = [&](Vector3 point) { return Vector3(point.x, std::max(point.y, m_Height), point.z); };
    Renderer->SetPosition(0, raised(startPosition));
    Renderer->SetPosition(1, raised(endPosition));
}

} // namespace Stonefray
