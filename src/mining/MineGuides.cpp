/*
 * Works out each frame where the digger and the ladder fall on the screen and sets the two signs
 * by it. LadderBearing gives a unit direction from the middle of the area, plus the spot itself
 * when it lies within; LadderPointer::Update turns that into canvas units. Both classes touch a
 * sign's active state only when it changes.
 */
#include "mining/MineGuides.h"

#include "data/mine/MineMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "mining/MiningAvatar.h"
#include "mining/MiningInputController.h"
#include "mining/MiningMap.h"
#include "mining/MiningMapView.h"

#include <cmath>

namespace Stonefray {

void MinerFinder::Update() {
    if (!Button || !MapView || !Surface)
        return;
    const MiningAvatar* avatar = MapView->Avatar();
    const RectTransform* area = GetComponent<RectTransform>();
    const std::optional<Vector2> shown = avatar ? Surface->ScreenPointOf(avatar->Owner().Position()) : std::nullopt;
    // A digger the picture has no point for counts as lost; with no digger at all the button stays
    // hidden.
    const bool lost = avatar && area && (!shown || !area->ScreenRect().Contains(*shown));
    if (Button->ActiveSelf() != lost)
        Button->SetActive(lost);
}

void MinerFinder::UI_ShowMiner() {
    if (MapView)
        MapView->MoveCameraToLastDugBlock();
}

LadderPointer::Bearing LadderPointer::LadderBearing() const {
    const MiningMap* map = MiningMap::Instance();
    const RectTransform* area = GetComponent<RectTransform>();
    if (!map || !MapView || !Surface || !area)
        return {};
    const GridNode cell = map->Model().LadderCell();
    const Vector3 ladder = MapView->GetCellWorldPosition(cell.x, cell.z);
    const Rect rect = area->ScreenRect();
    if (const std::optional<Vector2> shown = Surface->ScreenPointOf(ladder)) {
        // A ladder exactly in the middle has no direction, so up stands in and nothing is divided
        // by zero.
        const Vector2 towards = *shown - rect.Centre();
        return {glm::length(towards) > 0 ? towards / glm::length(towards) : Vector2(0, 1),
                rect.Contains(*shown) ? shown : std::nullopt};
    }
    // Behind the camera the picture says nothing of it; on the ground, across is across and further is up.
    const std::optional<Vector3> focus = Surface->GroundAtMiddle();
    const Vector2 towards = focus ? Vector2(ladder.x - focus->x, ladder.z - focus->z) : Vector2(0, 1);
    return {glm::length(towards) > 0 ? towards / glm::length(towards) : Vector2(0, 1), std::nullopt};
}

void LadderPointer::Update() {
    RectTransform* area = GetComponent<RectTransform>();
    const MiningMap* map = MiningMap::Instance();
    if (!Pointer || !area || !map || !MapView)
        return;
    const Bearing bearing = LadderBearing();
    const GridNode cell = map->Model().LadderCell();
    // Until its cell is found, a ladder within the area still gets the pointer, hung above the
    // spot with the arrow down at -90.
    const bool seen = bearing.within && MapView->IsCellFound(cell.x, cell.z);
    if (Pointer->ActiveSelf() != !seen)
        Pointer->SetActive(!seen);
    if (seen)
        return;

    const Rect rect = area->ScreenRect();
    // At least one pixel, so that a collapsed area does not divide by zero.
    const Vector2 unitsPerPixel = area->Size() / glm::max(rect.Size(), Vector2(1));
    Vector2 offset;
    float angle = -90;
    if (bearing.within) {
        // Above the spot, so that the arrow beneath it points at it.
        offset = (*bearing.within - rect.Centre()) * unitsPerPixel + Vector2(0, Inset);
    } else {
        const Vector2 half = glm::max(area->Size() / 2.0f - Inset, Vector2(0));
        const Vector2 direction = bearing.direction;
        // The nearer edge limits the reach. In an area of 400 by 300 with Inset 40, half is (160,
        // 110); the direction (0.6, 0.8) reaches min(266.7, 137.5), so the offset is (82.5, 110).
        // An axis with no component gets a huge reach and drops out.
        const float reach = std::min(direction.x != 0 ? half.x / std::abs(direction.x) : 1e9f,
                                     direction.y != 0 ? half.y / std::abs(direction.y) : 1e9f);
        offset = direction * reach;
        angle = glm::degrees(std::atan2(direction.y, direction.x));
    }
    RectTransform::Of(*Pointer).SetAnchoredPosition(offset);
    if (Arrow)
        Arrow->SetLocalEuler({0, 0, angle});
}

} // namespace Stonefray
