/*
 * Turns presses, pinches and the wheel into camera movement. TapDragCamera settles each frame in
 * order: more than one finger cancels the drag, a held press moves the camera directly, and with
 * no press it glides to m_TargetPosition, which a fling carries along. PinchZoom moves the camera
 * along its first line of sight and shifts the fog. Drag and glide leave the height alone, so they
 * do not undo a zoom.
 */
#include "mining/MineCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "mining/MiningInputController.h"

#include <cmath>

namespace Stonefray {
namespace {

bool IsZero(Vector3 vector) {
    return vector.x == 0 && vector.y == 0 && vector.z == 0;
}

int FingersDown(std::span<const Touch> touches) {
    int down = 0;
    for (const Touch& touch : touches)
        down += touch.IsDown() ? 1 : 0;
    return down;
}

} // namespace

void TapDragCamera::Awake() {
    m_Camera = GetComponent<Camera>();
    m_TargetPosition = Owner().Position();
}

std::optional<Vector3> TapDragCamera::OnInputPlane(const Ray& ray) const {
    const std::optional<float> distance = m_InputPlane.Raycast(ray);
    return distance ? std::optional(ray.At(*distance)) : std::nullopt;
}

std::optional<Vector3> TapDragCamera::PointOnGround(Vector2 screenPosition) const {
    if (Surface) {
        const std::optional<Ray> ray = Surface->RayThrough(screenPosition);
        return ray ? OnInputPlane(*ray) : std::nullopt;
    }
    if (!m_Camera)
        return std::nullopt;
    return OnInputPlane(m_Camera->ScreenPointToRay(screenPosition));
}

bool TapDragCamera::PressLandsOnMine(Vector2 screenPosition) const {
    return Surface ? Surface->IsUnder(screenPosition) : !EventSystem::IsOverUI(screenPosition);
}

Vector3 TapDragCamera::FocusPositionOffset() const {
    // The centre of the view lies straight ahead of the camera. Taken from its transform rather than from its last
    // drawn view, so that two moves in one frame agree.
    const std::optional<Vector3> focus = OnInputPlane({Owner().Position(), Owner().Forward()});
    return focus ? *focus - Owner().Position() : Vector3(0);
}

// With the camera at (0, 10, 0) and its view meeting the ground at (0, 0, 10), the offset is (0,
// -10, 10), so a focus of (3, 0, 20) puts the camera at (3, 10, 10).
void TapDragCamera::SnapToFocusPosition(Vector3 targetFocusPosition) {
    m_TargetPosition = targetFocusPosition - FocusOffset();
    Owner().SetPosition(m_TargetPosition);
    ResetVelocity();
}

// Only sets the target; Update covers the way while nothing is pressed. The velocity must go,
// because UpdateCameraVelocity overwrites the target as long as any is left.
void TapDragCamera::MoveToFocusPosition(Vector3 targetFocusPosition) {
    m_TargetPosition = targetFocusPosition - FocusOffset();
    ResetVelocity();
}

void TapDragCamera::ResetVelocity() {
    m_velocity = Vector3(0);
    m_velocityHistory.clear();
}

Vector3 TapDragCamera::GetInitialVelocity() const {
    if (m_velocityHistory.empty())
        return Vector3(0);
    Vector3 sum(0);
    for (const Vector3& value : m_velocityHistory)
        sum += value;
    const Vector3 mean = sum / static_cast<float>(m_velocityHistory.size());
    return glm::length(mean) < MinVelocityThreshhold ? Vector3(0) : mean;
}

void TapDragCamera::AddVelocityHistory(Vector3 value) {
    if (MaxVelocityHistory <= 0)
        return;
    if (static_cast<int>(m_velocityHistory.size()) < MaxVelocityHistory) {
        m_velocityHistory.push_back(value);
        ++m_historyIndex;
        return;
    }
    m_historyIndex = (m_historyIndex + 1) % MaxVelocityHistory;
    m_velocityHistory[m_historyIndex] = value;
}

// The bounds are for the point of focus, so the offset comes off them: MinCoords.y = 0 with
// offset.z = 10 lets the camera down to z = -10. A drag or fling may overrun them, since only the
// target is held in; the glide then brings the camera back.
void TapDragCamera::ClampTarget() {
    const Vector3 offset = FocusOffset();
    m_TargetPosition.x = Clamp(m_TargetPosition.x, MinCoords.x - offset.x, MaxCoords.x - offset.x);
    m_TargetPosition.z = Clamp(m_TargetPosition.z, MinCoords.y - offset.z, MaxCoords.y - offset.z);
}

void TapDragCamera::UpdateCameraVelocity() {
    if (!IsZero(m_velocity)) {
        Owner().SetPosition(Owner().Position() + m_velocity);
        m_TargetPosition = Owner().Position();
        m_velocity = Lerp(m_velocity, Vector3(0), VelocityDampingFactor * Time::Delta());
    }
    if (ClampCoordinates)
        ClampTarget();
}

void TapDragCamera::UpdateMoveToTarget() {
    const Vector3 position = Owner().Position();
    // At 0.02 s a frame this covers 4 percent of the way left; the clamp keeps a very long frame
    // from overshooting.
    const Vector3 glided = Lerp(position, m_TargetPosition, Clamp01(2 * Time::Delta()));
    Owner().SetPosition({glided.x, position.y, glided.z});
}

void TapDragCamera::Update() {
    if (FingersDown(Input::Touches()) > 1) {
        ResetVelocity();
        m_TargetPosition = Owner().Position();
        // Forgetting the press makes the finger left after a pinch start afresh, so that the
        // ground does not jump to it.
        m_WasMouseDown = false;
        return;
    }
    UpdateCameraVelocity();

    if (Input::PointerHeld()) {
        const Vector2 pointer = Input::PointerPosition();
        if (!m_WasMouseDown)
            m_PressOnInterface = !PressLandsOnMine(pointer);
        if (m_PressOnInterface) {
            m_WasMouseDown = true;
            return;
        }
        const std::optional<Vector3> point = PointOnGround(pointer);
        if (!point)
            return;
        if (!m_WasMouseDown) {
            ResetVelocity();
            m_PrevMousePosWorld = *point;
            m_MoveStartMousePosScreen = pointer;
        }
        // If the ground point goes from x = 4 to 6, the camera moves by -2, which brings x = 4
        // back under the finger.
        const Vector3 delta = *point - m_PrevMousePosWorld;
        const Vector3 move{-delta.x, 0, -delta.z};
        Owner().SetPosition(Owner().Position() + move);
        AddVelocityHistory(move);
        if (glm::length(pointer - m_MoveStartMousePosScreen) > DragThreshold)
            OnDragged();
        m_WasMouseDown = true;
        // The ground moved with the camera, so the point under the finger is now this far back.
        m_PrevMousePosWorld = *point - Vector3(delta.x, 0, delta.z);
        m_TargetPosition = Owner().Position();
        return;
    }

    // UpdateCameraVelocity has already run, so the fling sets off in the next frame. Its velocity
    // must be read before the history is cleared.
    if (m_WasMouseDown && !m_PressOnInterface)
        m_velocity = GetInitialVelocity();
    m_velocityHistory.clear();
    UpdateMoveToTarget();
    m_WasMouseDown = false;
    m_PressOnInterface = false;
}

void PinchZoom::Awake() {
    m_cam = GetComponent<Camera>();
    m_forward = Owner().Forward();
    m_initialY = Owner().Position().y;
    if (m_cam) {
        m_initialMinFog = m_cam->m_FogStart;
        m_initialMaxFog = m_cam->m_FogEnd;
    }
    const Vector2 size(Screen::Size());
    m_diagonalDistance = std::sqrt(size.x * size.x + size.y * size.y);
    // Update divides by the diagonal, so at zero it does nothing, wheel and fog included.
    if (m_diagonalDistance == 0)
        Log::Error("Unable to determine screen size, pinch zoom disabled");
}

void PinchZoom::OnEnable() {
    Input::SetMultiTouchEnabled(true);
}

void PinchZoom::OnDisable() {
    Input::SetMultiTouchEnabled(false);
}

std::optional<std::pair<Touch, Touch>> PinchZoom::Pinch(std::span<const Touch> touches) {
    std::vector<Touch> down;
    for (const Touch& touch : touches)
        if (touch.IsDown())
            down.push_back(touch);
    if (down.size() != 2)
        return std::nullopt;
    const auto moved = [](const Touch& touch) { return touch.delta.x != 0 || touch.delta.y != 0; };
    if (!moved(down[0]) && !moved(down[1]))
        return std::nullopt;
    return std::pair{down[0], down[1]};
}

void PinchZoom::Update() {
    if (m_diagonalDistance == 0)
        return;
    DoScrollwheelZoom();
    if (const auto pinch = Pinch(Input::Touches())) {
        const auto& [a, b] = *pinch;
        const float now = glm::length(a.position - b.position);
        // Fingers now 500 pixels apart and 400 before, on a diagonal of 2000, give 100 / 2000 *
        // 0.5 = 0.025 units forward at the default speed.
        const float before = glm::length((a.position - a.delta) - (b.position - b.delta));
        Zoom((now - before) / m_diagonalDistance * ZoomSpeed);
    }
    UpdateFog();
}

void PinchZoom::UpdateFog() {
    if (!m_cam)
        return;
    const float risen = Owner().Position().y - m_initialY;
    m_cam->m_FogStart = m_initialMinFog + risen;
    m_cam->m_FogEnd = m_initialMaxFog + risen;
}

void PinchZoom::DoScrollwheelZoom() {
    const float notches = Input::Wheel().y;
    const Vector2 pointer = Input::PointerPosition();
    if (notches != 0 && (Surface ? Surface->IsUnder(pointer) : !EventSystem::IsOverUI(pointer)))
        Zoom(notches * WheelStep);
}

// Scales the whole move to fit the height limits, so the camera stays on its line of sight. From a
// first height of 20 the defaults allow 10 to 50: at 12, a move of (0, -4, 3) is scaled by (10 -
// 12) / -4 = 0.5 to (0, -2, 1.5).
void PinchZoom::Zoom(float amount) {
    const Vector3 move = m_forward * amount;
    if (move.y == 0)
        return;
    const Vector3 position = Owner().Position();
    const float height = Clamp(position.y + move.y, m_initialY - maxZoomDistance, m_initialY - minZoomDistance);
    Owner().SetPosition(position + move * ((height - position.y) / move.y));
}

} // namespace Stonefray
