#pragma once

// How components hear of touches. A touch lands on the topmost image under it, or on the rectangle of an object that
// has one of these handlers; each kind of event then goes to the nearest object, from there upward, that handles it.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Stonefray {

class GameObject;

/// Positions are screen pixels.
struct PointerEvent {
    int finger = 0;
    Vector2 position;
    /// The movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// For the wheel: canvas units, with y positive when it turns away from the player.
    Vector2 scroll;
    /// 2 for the second of two quick presses on one object, and so on.
    int clickCount = 0;
    bool dragging = false;
    /// The touch was taken away, not lifted.
    bool cancelled = false;
    /// What is under the pointer now.
    Ref<GameObject> hit;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press: when the finger lifts, wherever it is, or when an ancestor starts to drag.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same object, with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Goes to every object that a finger leaves or lifts from.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// A press that may become a drag.
    virtual void OnPotentialDrag(const PointerEvent& event) {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    /// In each frame in which the finger moves.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

} // namespace Stonefray
