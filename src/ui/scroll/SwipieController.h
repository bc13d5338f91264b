#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

/// Turns the first finger, wherever it is on the screen, into drags along one axis and into swipes. It reads the
/// finger at the fixed step, so that a pager's speed samples are evenly spaced.
class SwipieController final : public Component {
public:
    enum class DragDir { None, Horizontal, Vertical };

    /// Whether the main frame, if there is one, takes input.
    static bool IsFrameInputEnabled();

    /// -1 for a swipe to the right or upward, else +1.
    Event<int> OnSwipeHorizontal, OnSwipeVertical;
    Event<DragDir> OnDragBegin, OnDragEnd;
    /// Pixels moved since the press and since the last step; raised at every step of a drag.
    Event<Vector2, Vector2, DragDir> OnDrag;

    void FixedUpdate() override;

private:
    void Follow(Vector2 pointer);
    void Release(Vector2 pointer);

    Vector2 m_InitialTouchPos, m_LastTouchPos;
    bool m_WasTouchDown = false;
    /// None until the press has become a drag.
    DragDir m_DragDir = DragDir::None;

    DESCRIBE(SwipieController, Component);
};

} // namespace Stonefray
