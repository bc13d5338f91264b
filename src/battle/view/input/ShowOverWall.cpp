/*
 * Moves its object toward the camera while the parent is on an end-zone cell, and back to the
 * parent once it leaves.
 */
#include "battle/view/input/ShowOverWall.h"

#include "battle/sim/board/GameBoard.h"
#include "battle/view/input/BoardPointing.h"
#include "engine/render/Camera.h"

namespace Stonefray {

void ShowOverWall::LateUpdate() {
    const Vector3 base = Owner().Parent()->Position();
    const BoardCell* cell = GameBoard::Instance() ? BoardPointing::CellAt(base) : nullptr;
    const Camera* camera = cell && cell->m_Type == BoardCell::Type::EndZone ? Camera::Main() : nullptr;
    // Measured from the parent, not from the object itself, so the shift doesn't add up over
    // frames.
    if (camera)
        Owner().SetPosition(base - camera->Owner().Forward() * m_Distance);
    else if (m_IsLifted)
        Owner().SetLocalPosition({});
    m_IsLifted = camera != nullptr;
}

} // namespace Stonefray
