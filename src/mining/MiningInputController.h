#pragma once

// Taps in the mine: a press and a release on the same object, without a drag between, send that object
// "OnMiningInputTapped". The mine is drawn into a picture that fills the screen behind the displays, so a press reaches
// it only where nothing of the interface is over the picture.

#include "data/mine/MapGrid.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/View.h"

#include <optional>

namespace Stonefray {

class Camera;
class MiningMapView;
class TapDragCamera;

/// Where the mine shows through the interface: it turns a point of the screen into a ray into the mine. The cave is
/// there only while the surface is, and the backdrop that would hide it is not.
class MineSurface : public Component {
public:
    void OnEnable() override { SetWorldActive(true); }
    void OnDisable() override { SetWorldActive(false); }

    /// None where something of the interface lies over the picture, or without a camera.
    std::optional<Ray> RayAt(Vector2 screenPixel) const;
    /// Whether a press there lands on the picture rather than on the interface over it.
    bool IsUnder(Vector2 screenPixel) const;
    /// Whatever lies over the picture there.
    std::optional<Ray> RayThrough(Vector2 screenPixel) const;
    /// Where the picture shows a point of the cave, in screen pixels; none behind the camera.
    std::optional<Vector2> ScreenPointOf(Vector3 world) const;
    /// The point of the ground at the middle of the picture.
    std::optional<Vector3> GroundAtMiddle() const;

private:
    void SetWorldActive(bool active);

    Ref<Camera> m_Camera;
    Ref<GameObject> World;
    Ref<GameObject> HideWhileShown;

    DESCRIBE(MineSurface, Component, m_Camera, World, HideWhileShown);
};

class MiningInputController : public Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    /// Keeps the point of focus over the map.
    void SetCameraClampCoordinates();
    void Refresh() { SetCameraClampCoordinates(); }
    void OnCameraDragged() {
        m_MouseDownObject = {};
        m_MouseDownCell.reset();
    }
    /// The object that a ray into the mine meets first; none where the interface lies over the point. The ray goes
    /// through the picture of the mine, or without one from the dragged camera straight through the screen.
    GameObject* GetTouchedObject(Vector2 screenPos) const;
    /// The cell of the ground under the point, where the picture of the mine shows it.
    std::optional<MapGenerator::GridNode> GetTouchedCell(Vector2 screenPos) const;

private:
    std::optional<Ray> RayInto(Vector2 screenPos) const;

    Ref<MiningMapView> MapView;
    Ref<MineSurface> Surface;
    Ref<TapDragCamera> m_TapDragCamera;
    Ref<Camera> m_Camera;
    Ref<GameObject> m_MouseDownObject;
    /// Where a press met no object, as past the map's edge: the cell of the ground beneath it, which hears the tap.
    std::optional<MapGenerator::GridNode> m_MouseDownCell;
    bool m_TouchDown = false;

    DESCRIBE(MiningInputController, Component, MapView, Surface, Refresh);
};

} // namespace Stonefray
