/*
 * Turns a tap into a message to the object under it or, where there is none, a request to mine the
 * cell, and converts between screen pixels and the mine's world. With a MineSurface set, points go
 * through its rectangle on the screen to its camera's view; otherwise the controller's camera is
 * used directly. Update remembers what a press found and acts on the release only if that finds
 * the same object or cell.
 */
#include "mining/MiningInputController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "mining/MineCamera.h"
#include "mining/MiningMap.h"
#include "mining/MiningMapView.h"

namespace Stonefray {

void MineSurface::SetWorldActive(bool active) {
    if (World)
        World->SetActive(active);
    if (HideWhileShown)
        HideWhileShown->SetActive(!active);
}

// Only the first hit counts, so anything that the raycast lists before this surface takes the
// point.
bool MineSurface::IsUnder(Vector2 screenPixel) const {
    const std::vector<GameObject*> hits = EventSystem::Raycast(screenPixel);
    return !hits.empty() && hits.front() == &Owner();
}

std::optional<Ray> MineSurface::RayAt(Vector2 screenPixel) const {
    return IsUnder(screenPixel) ? RayThrough(screenPixel) : std::nullopt;
}

// Unlike RayAt, does not ask whether something covers the point, so GroundAtMiddle works even with
// other interface over the middle.
std::optional<Ray> MineSurface::RayThrough(Vector2 screenPixel) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!m_Camera || !rect)
        return std::nullopt;
    const Rect area = rect->ScreenRect();
    const View view = m_Camera->CurrentView();
    // Scales from the rectangle to the camera's pixels. For an area at (100, 50) of size (400,
    // 200), pixel (300, 100) is the fraction (0.5, 0.25), which in a view of 800 x 400 is (400,
    // 100). The size counts as at least 1 so that an empty rectangle does not divide by zero.
    const Vector2 fraction = (screenPixel - area.Min()) / glm::max(area.Size(), Vector2(1));
    return view.RayThrough(fraction * view.pixels);
}

// The reverse of RayThrough. The point may fall outside the rectangle, as nothing here limits it
// to the visible part.
std::optional<Vector2> MineSurface::ScreenPointOf(Vector3 world) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!m_Camera || !rect)
        return std::nullopt;
    const View view = m_Camera->CurrentView();
    const Vector3 pixel = view.ToScreen(world);
    // A depth of 0 or less is not in front of the camera, and its x and y would name a misleading
    // place.
    if (pixel.z <= 0)
        return std::nullopt;
    const Rect area = rect->ScreenRect();
    return area.Min() + Vector2(pixel) / glm::max(view.pixels, Vector2(1)) * area.Size();
}

std::optional<Vector3> MineSurface::GroundAtMiddle() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    const std::optional<Ray> ray = rect ? RayThrough(rect->ScreenRect().Centre()) : std::nullopt;
    // The ground is the plane y = 0, seen from above: a level or rising ray does not come down to
    // it, and a level one would divide by zero.
    if (!ray || ray->direction.y >= 0)
        return std::nullopt;
    // From a height of 10 with a direction y of -0.5 the distance is 20, and 10 - 20 * 0.5 = 0.
    return ray->At(-ray->origin.y / ray->direction.y);
}

void MiningInputController::Awake() {
    m_TapDragCamera = GetComponent<TapDragCamera>();
    if (m_TapDragCamera) {
        m_TapDragCamera->OnDragged.Add(this, &MiningInputController::OnCameraDragged);
        m_Camera = m_TapDragCamera->GetCamera();
    }
}

void MiningInputController::Start() {
    if (m_TapDragCamera)
        SetCameraClampCoordinates();
}

void MiningInputController::OnDestroy() {
    if (m_TapDragCamera)
        m_TapDragCamera->OnDragged.RemoveAll(this);
}

// Limits the camera to the map's extent, from 0 to cells times cell size: 40 cells of 1.5 end at
// 60. Does nothing if the camera, the view or the map is not there.
void MiningInputController::SetCameraClampCoordinates() {
    const MiningMap* map = MiningMap::Instance();
    if (!m_TapDragCamera || !MapView || !map)
        return;
    const float cellSize = MapView->CellSize();
    m_TapDragCamera->MinCoords = {0, 0};
    m_TapDragCamera->MaxCoords = {cellSize * static_cast<float>(map->Model().WidthCells()),
                                  cellSize * static_cast<float>(map->Model().DepthCells())};
}

std::optional<Ray> MiningInputController::RayInto(Vector2 screenPos) const {
    // When a surface is set its answer is final: a point it refuses is not tried with the
    // controller's own camera.
    if (Surface)
        return Surface->RayAt(screenPos);
    if (m_Camera && !EventSystem::IsOverUI(screenPos))
        return m_Camera->ScreenPointToRay(screenPos);
    return std::nullopt;
}

GameObject* MiningInputController::GetTouchedObject(Vector2 screenPos) const {
    const std::optional<Ray> ray = RayInto(screenPos);
    if (!ray)
        return nullptr;
    const std::optional<RaycastHit> hit = Raycast(*ray, 1000, LayerMask::Everything());
    return hit && hit->collider ? &hit->collider->Owner() : nullptr;
}

// Uses the ground plane rather than colliders, so it can name a cell where there is no object to
// hit.
std::optional<MapGenerator::GridNode> MiningInputController::GetTouchedCell(Vector2 screenPos) const {
    const std::optional<Ray> ray = RayInto(screenPos);
    if (!ray || !MapView || ray->direction.y >= 0)
        return std::nullopt;
    return MapView->GetCellCoordForWorldPosition(ray->At(-ray->origin.y / ray->direction.y));
}

void MiningInputController::Update() {
    int down = 0;
    for (const Touch& touch : Input::Touches())
        down += touch.IsDown() ? 1 : 0;
    // A second finger makes it a gesture, so the press is forgotten. Returning leaves m_TouchDown
    // as it was: if one finger was down before, going back to one is no new press, and lifting it
    // taps nothing.
    if (down > 1) {
        m_MouseDownObject = {};
        m_MouseDownCell.reset();
        return;
    }
    const bool touchDown = Input::PointerHeld();
    if (touchDown && !m_TouchDown) {
        m_MouseDownObject = GetTouchedObject(Input::PointerPosition());
        // An object takes precedence, so at most one of the two is remembered and a release cannot
        // trigger both.
        m_MouseDownCell = m_MouseDownObject ? std::nullopt : GetTouchedCell(Input::PointerPosition());
    }
    if (!touchDown && m_TouchDown && m_MouseDownObject) {
        GameObject* now = GetTouchedObject(Input::PointerPosition());
        // The remembered object was just tested, so a match means that now is not null.
        if (now == m_MouseDownObject.Get())
            now->SendMessage("OnMiningInputTapped");
        m_MouseDownObject = {};
    }
    // Nothing is drawn past the map's edge, and a tap there is still answered, as a tap on a wall is.
    if (!touchDown && m_TouchDown && m_MouseDownCell) {
        // The remembered cell holds a value, so a release that finds no cell does not equal it. An
        // object under the pointer at the release also cancels the tap on the cell.
        if (!GetTouchedObject(Input::PointerPosition()) && GetTouchedCell(Input::PointerPosition()) == m_MouseDownCell)
            MapView->PlayerMineCell(nullptr, m_MouseDownCell->x, m_MouseDownCell->z);
        m_MouseDownCell.reset();
    }
    // Must come last, since the tests above compare this frame's touch with the previous one.
    m_TouchDown = touchDown;
}

} // namespace Stonefray
