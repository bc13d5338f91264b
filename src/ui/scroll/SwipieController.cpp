#include "ui/scroll/SwipieController.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "ui/screens/MainFrameController.h"

namespace Stonefray {
namespace {

/// Fractions of the screen that a finger must move to begin a drag, and to count as a swipe.
constexpr float DragBeginFrac = 0.05f;
constexpr float DragDistanceFrac = 0.15f;

} // namespace

bool SwipieController::IsFrameInputEnabled() {
    const MainFrameController* frame = MainFrameController::Instance();
    return !frame || frame->IsInputEnabled();
}

void SwipieController::FixedUpdate() {
    if (!IsFrameInputEnabled())
        return;
    if (Input::PointerHeld())
        Follow(Input::PointerPosition());
    else if (m_WasTouchDown)
        Release(Input::PointerPosition());
    m_WasTouchDown = Input::PointerHeld();
}

void SwipieController::Follow(Vector2 pointer) {
    if (!m_WasTouchDown)
        m_InitialTouchPos = m_LastTouchPos = pointer;
    const Vector2 fromInitial = pointer - m_InitialTouchPos;
    if (m_DragDir == DragDir::None && glm::length(fromInitial) > DragBeginFrac * static_cast<float>(Screen::Width())) {
        m_DragDir = std::abs(fromInitial.x) > std::abs(fromInitial.y) ? DragDir::Horizontal : DragDir::Vertical;
        OnDragBegin(m_DragDir);
    }
    if (m_DragDir != DragDir::None)
        OnDrag(fromInitial, pointer - m_LastTouchPos, m_DragDir);
    m_LastTouchPos = pointer;
}

void SwipieController::Release(Vector2 pointer) {
    const Vector2 moved = pointer - m_InitialTouchPos;
    const Vector2 fraction = glm::abs(moved) / Vector2(Screen::Size());
    if (fraction.x > fraction.y && fraction.x >= DragDistanceFrac)
        OnSwipeHorizontal(moved.x > 0 ? -1 : 1);
    if (fraction.x < fraction.y && fraction.y >= DragDistanceFrac)
        OnSwipeVertical(moved.y > 0 ? -1 : 1);
    if (m_DragDir != DragDir::None)
        OnDragEnd(std::exchange(m_DragDir, DragDir::None));
}

} // namespace Stonefray
