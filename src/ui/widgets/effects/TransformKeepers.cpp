/*
 * Writes positions, rotations and scales to objects frame by frame, and fits a camera to the
 * screen's size.
 */
#include "ui/widgets/effects/TransformKeepers.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Stonefray {

const GameObject& GlobalPosition::CanvasObject() const {
    return Ref<Canvas>(GetComponentInParent<Canvas>(Search::IncludeInactive))->Owner();
}

void UniformScale::Update() {
    if (std::exchange(m_PrevScale, m_Scale) != m_Scale)
        Apply();
}

void UniformScale::Apply() {
    Owner().SetLocalScale({m_Scale, m_Scale, Owner().LocalScale().z});
}

void UIComponentRotate::Update() {
    const Quaternion turn = FromEuler({0, 0, m_RotationSpeed * Time::Delta()});
    // Normalising stops rounding errors from building up over many small turns.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
}

void AutoScroll::Update() {
    // The frame that uses up the delay still returns, so the rolling starts on the next one.
    if (m_StartDelay > 0) {
        m_StartDelay -= Time::Delta();
        return;
    }
    const Vector2 position = m_Target->AnchoredPosition();
    const float y = position.y + m_ScrollSpeed * Time::Delta();
    // The overshoot past the end is dropped, not carried over.
    m_Target->SetAnchoredPosition({position.x, y > m_EndPos ? m_WrapStart : y});
}

void CameraTrackBounds::LateUpdate() {
    const Ref<Camera> camera = GetComponent<Camera>();
    const Vector2 size = Screen::Size();
    Owner().SetPosition({size / 2.0f, -10});
    // On a screen 1000 wide the camera stands at x 500 and sees from 500 - 400 = 100 to 500 + 500
    // = 1000.
    camera->SetProjection(
        glm::orthoLH_NO(-0.4f * size.x, 0.5f * size.x, -size.y / 2, size.y / 2, camera->m_Near, camera->m_Far));
}

} // namespace Stonefray
