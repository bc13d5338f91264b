/*
 * Finds places on the board by casting rays against named layers or asking the board for a cell,
 * and gives the half turns that suit the local player's side.
 */
#include "battle/view/input/BoardPointing.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/board/GameBoard.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Stonefray::BoardPointing {
namespace {

constexpr float RayLength = 200;

Quaternion HalfTurnFor(int playerIndex) {
    return FromEuler({0, GameManager::s_LocalPlayerIndex == playerIndex ? 180 : 0, 0});
}

} // namespace

std::optional<Vector3> PointUnder(Vector2 screenPosition, Vector3 offset) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    // The offset is scaled to pixels first: a y of 0.1 on a screen 1000 pixels high shifts the
    // point by 100.
    const Ray ray = camera->ScreenPointToRay(screenPosition + Vector2(offset) * Vector2(Screen::Size()));
    const std::optional<RaycastHit> hit = Raycast(ray, RayLength, LayerMask::Of({"InputPlane"}));
    return hit ? std::optional(hit->point) : std::nullopt;
}

BoardCell* CellAt(Vector3 position) {
    return GameBoard::Instance()->GetCellForPosition(FixVector3::FromVector3(position));
}

std::optional<float> SurfaceHeight(Vector3 position) {
    // Starts 10 above the place, so that a block standing there is met from its top.
    const Ray down{position + Vector3{0, 10, 0}, {0, -1, 0}};
    const std::optional<RaycastHit> hit =
        Raycast(down, RayLength, LayerMask::Of({"Player0_Blocks", "Player1_Blocks", "Cell"}));
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

Quaternion LocalSide() {
    // Player 0 gets 180 degrees here and 0 from LocalReading; for player 1 it is the other way
    // round.
    return HalfTurnFor(0);
}

Quaternion LocalReading() {
    return HalfTurnFor(1);
}

} // namespace Stonefray::BoardPointing
