#pragma once

// The mine is seen from above by a perspective camera. One finger drags the ground along under it and flings it on
// release; two fingers, or the wheel, move the camera along its line of sight, nearer or further, and the fog that
// hides the far cave moves with it. The game glides the camera to whatever is being dug. Positions are in world units
// on the ground plane (y = 0).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/View.h"

#include <optional>
#include <span>
#include <vector>

namespace Stonefray {

class Camera;
class MineSurface;
struct Touch;

/// Drags and flings the camera over the ground, and glides it to a point of focus.
class TapDragCamera : public Component {
public:
    void Awake() override;
    void Update() override;

    Camera* GetCamera() const { return m_Camera.Get(); }
    /// From the camera to the point of the ground at the centre of the view; zero if the view misses the ground.
    Vector3 FocusPositionOffset() const;
    Vector3 FocusOffset() const { return FocusPositionOffset(); }
    void SnapToFocusPosition(Vector3 targetFocusPosition);
    void MoveToFocusPosition(Vector3 targetFocusPosition);
    void ResetVelocity();
    /// The mean of the last few frames' movement, unless it is too slow to be a fling.
    Vector3 GetInitialVelocity() const;
    void AddVelocityHistory(Vector3 value);

    Vector3 Velocity() const { return m_velocity; }
    Vector3 TargetPosition() const { return m_TargetPosition; }

    /// Raised in every frame in which a press has moved further than DragThreshold from where it began.
    Event<> OnDragged;

    bool ClampCoordinates = false;
    /// The bounds of the point of focus: x is world x, y is world z.
    Vector2 MinCoords, MaxCoords;
    float DragThreshold = 10;
    float VelocityDampingFactor = 2;
    /// World units per frame.
    float MinVelocityThreshhold = 0.1f;
    int MaxVelocityHistory = 5;

private:
    void ClampTarget();
    void UpdateCameraVelocity();
    void UpdateMoveToTarget();
    std::optional<Vector3> OnInputPlane(const Ray& ray) const;
    std::optional<Vector3> PointOnGround(Vector2 screenPosition) const;
    bool PressLandsOnMine(Vector2 screenPosition) const;

    /// The picture that shows the camera's view; without one the camera draws on the screen.
    Ref<MineSurface> Surface;
    Ref<Camera> m_Camera;
    /// The ground, which a drag moves along under the finger.
    Plane m_InputPlane{.normal = {0, 1, 0}, .distance = 0};
    bool m_WasMouseDown = false;
    /// A press that began on the interface over the mine is not a drag of the mine.
    bool m_PressOnInterface = false;
    Vector3 m_PrevMousePosWorld{0};
    Vector2 m_MoveStartMousePosScreen{0};
    Vector3 m_TargetPosition{0};
    Vector3 m_velocity{0};
    std::vector<Vector3> m_velocityHistory;
    int m_historyIndex = 0;

    DESCRIBE(TapDragCamera, Component, Surface, ClampCoordinates, MinCoords, MaxCoords, DragThreshold,
             VelocityDampingFactor, MinVelocityThreshhold, MaxVelocityHistory, Velocity);
};

/// Moves the camera nearer or further along its line of sight, between two heights.
class PinchZoom : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The fingers that are down, if exactly two are and one of them moved.
    static std::optional<std::pair<Touch, Touch>> Pinch(std::span<const Touch> touches);
    /// Moves the camera by `amount` along its forward line, as far as the limits allow.
    void Zoom(float amount);
    void DoScrollwheelZoom();
    /// Moves the camera's fog by as much as the camera has risen or sunk, so that the fog lies as deep in the cave.
    void UpdateFog();

    float ZoomSpeed = 0.5f;
    /// How far below and above its first height the camera may go (so the minimum is usually negative).
    float maxZoomDistance = 10;
    float minZoomDistance = -30;
    /// World units along the line of sight for each notch of the wheel.
    float WheelStep = 1.5f;

private:
    Ref<MineSurface> Surface;
    Ref<Camera> m_cam;
    float m_initialY = 0;
    Vector3 m_forward{0, 0, 1};
    float m_initialMinFog = 0, m_initialMaxFog = 0;
    float m_diagonalDistance = 0;

    DESCRIBE(PinchZoom, Component, Surface, ZoomSpeed, maxZoomDistance, minZoomDistance, WheelStep);
};

} // namespace Stonefray
