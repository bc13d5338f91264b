/*
 * Turns the frame's touches and wheel into calls on UI components. Dispatch sends a new touch to
 * Begin, which records a Press for the finger, and later phases to Follow, which updates that
 * Press, drags it and finally ends it. Raycast finds what lies under a pixel, Nearest climbs from
 * there to an object that handles the event, and Send calls its handlers. Handlers may disable the
 * event system in the middle of this, so state is detached before they are called and checked
 * again afterwards.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Stonefray {
namespace {

/// In canvas units: a finger that moves less is still tapping.
constexpr float DragThreshold = 10;
constexpr float UnitsPerNotch = 64;
/// A finger on a phone is slower than a mouse: two taps half a second apart are still meant as one double tap, even
/// when a busy frame delays the second.
constexpr double DoubleClickSeconds = 0.75;

struct TheEventSystem {
    Ref<EventSystem> instance;
};

template <class Handler>
bool Handles(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsActiveAndEnabled() && ComponentCast<Handler>(*component);
    });
}

// Starts with the object itself and gives null when neither it nor any ancestor has an enabled
// handler of these kinds.
template <class... Handlers>
GameObject* Nearest(GameObject* object) {
    while (object && !(Handles<Handlers>(*object) || ...))
        object = object->Parent();
    return object;
}

template <class Handler>
void Send(GameObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object)
        return;
    // Whether a component is enabled is tested just before its own call, so one handler can switch
    // off a later one.
    for (Component* component : object->GetComponents<Component>())
        if (Handler* handler = ComponentCast<Handler>(*component); handler && component->IsActiveAndEnabled())
            Guarded([&] { (handler->*method)(event); });
}

// An object without a graphic can catch touches too, if it handles presses, clicks or drags.
bool StopsTouches(const GameObject& object) {
    const auto isTarget = [](const auto& component) {
        const Graphic* graphic = ComponentCast<Graphic>(*component);
        return graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget();
    };
    return std::ranges::any_of(object.Components(), isTarget) || Handles<IPointerDownHandler>(object) ||
           Handles<IPointerClickHandler>(object) || Handles<IDragHandler>(object);
}

GameObject* TopmostAt(Vector2 pixel) {
    const std::vector<GameObject*> hits = EventSystem::Raycast(pixel);
    return hits.empty() ? nullptr : hits.front();
}

/// Tells the objects that the pointer was in and no longer is.
void MoveOnto(GameObject* object, PointerEvent& event) {
    // Climbs from the old hit until it reaches an object that also contains the new one. Going
    // from an icon in one button to another button of the same panel, the icon and its button get
    // an exit, but the panel does not.
    for (GameObject* left = std::exchange(event.hit, object); left && !(object && object->IsChildOf(left));
         left = left->Parent())
        Send(left, &IPointerExitHandler::OnPointerExit, event);
}

} // namespace

EventSystem& EventSystem::Current() {
    Ref<EventSystem>& instance = EngineLocal<TheEventSystem>().instance;
    if (!instance) {
        GameObject* object = GameObject::Create("EventSystem");
        Scenes::MakePersistent(*object);
        instance = object->AddComponent<EventSystem>();
    }
    return *instance;
}

std::vector<GameObject*> EventSystem::Raycast(Vector2 pixel) {
    std::vector<GameObject*> hits;
    const auto test = [&](const CanvasNode& node) {
        const auto excludes = [&](const HalfPlane& side) { return side.Depth(pixel) < 0; };
        // Masks and groups apply to everything below, so a failure here rules out the children as
        // well. A miss of the rectangle does not, as children may stick out of it.
        if (!node.blocksRaycasts || std::ranges::any_of(node.clip, excludes))
            return false;
        const auto* rect = node.object->GetComponentInParent<RectTransform>();
        // The walk has already skipped placements that cannot be inverted, so the result is there
        // to be dereferenced.
        if (rect->LocalRect().Contains(*node.placement.Invert(pixel)) && StopsTouches(*node.object))
            hits.push_back(node.object);
        return true;
    };
    for (const Canvas* layer : Canvas::Layers())
        if (layer->IsOverlay())
            WalkCanvas(*layer, Placement::Of(layer->Owner().LocalToWorld()), test);
    // The walk goes in drawing order, so the last hit is the one on top.
    std::ranges::reverse(hits);
    return hits;
}

void EventSystem::Dispatch() {
    for (const Touch& touch : Input::Touches())
        if (!IsActiveAndEnabled())
            return;
        else if (touch.phase == TouchPhase::Began)
            Begin(touch);
        else
            Follow(touch);
    if (IsActiveAndEnabled() && Input::Wheel() != Vector2(0))
        Scroll();
}

void EventSystem::Begin(const Touch& touch) {
    GameObject* hit = TopmostAt(touch.position);
    const auto press = m_Presses[touch.finger] = std::make_shared<Press>();
    // The three are looked up separately and may differ: on a button in a scrolling list, the
    // button takes the press and the click while the list takes the drag.
    press->pressed = Nearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
    press->clickable = Nearest<IPointerClickHandler>(hit);
    press->draggable = Nearest<IDragHandler>(hit);
    press->event = {.finger = touch.finger,
                    .position = touch.position,
                    .pressPosition = touch.position,
                    .clickCount = CountClick(press->pressed),
                    .hit = hit};

    // A press on nothing clears the selection. This is set before the handlers run, so they can
    // still choose another object.
    m_Selected = press->pressed;
    Send(press->pressed, &IPointerDownHandler::OnPointerDown, press->event);
    Send(press->draggable, &IDragHandler::OnPotentialDrag, press->event);
}

// Both exchanges run on every press, so a change of target restarts the count. Presses on one
// object at 10.0, 10.5, 11.0 and 12.0 seconds count 1, 2, 3 and 1.
int EventSystem::CountClick(const GameObject* target) {
    const bool isQuick = Time::Realtime() - std::exchange(m_LastPressTime, Time::Realtime()) < DoubleClickSeconds;
    const bool isSame = std::exchange(m_LastPressed, target) == target;
    return m_ClickCount = isQuick && isSame ? m_ClickCount + 1 : 1;
}

void EventSystem::Follow(const Touch& touch) {
    const auto found = m_Presses.find(touch.finger);
    // After OnDisable has dropped a press, the rest of that touch is ignored.
    if (found == m_Presses.end())
        return;
    const std::shared_ptr<Press> press = found->second;
    press->event.position = touch.position;
    press->event.delta = touch.delta;
    if (touch.phase != TouchPhase::Stationary)
        MoveOnto(TopmostAt(touch.position), press->event);
    if (touch.delta != Vector2(0))
        Drag(*press);
    // If a handler above disabled the event system, OnDisable has already ended this press; the
    // erase then finds nothing and it is not ended twice.
    if (!touch.IsDown() && m_Presses.erase(touch.finger) > 0)
        End(*press, touch.phase == TouchPhase::Cancelled);
}

void EventSystem::Drag(Press& press) {
    PointerEvent& event = press.event;
    if (!event.dragging) {
        // The distance is measured from the press, not from the last frame. At a scale factor of 2
        // the finger must travel 20 pixels.
        if (!press.draggable ||
            glm::distance(event.position, event.pressPosition) < DragThreshold * Canvas::ScaleFactor())
            return;
        event.dragging = true;
        // A drag gives up the click. A pressed object other than the dragged one is released now,
        // and cleared so that End does not release it again.
        press.clickable = nullptr;
        if (press.pressed != press.draggable)
            Send(std::exchange(press.pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
        Send(press.draggable, &IDragHandler::OnBeginDrag, event);
    }
    Send(press.draggable, &IDragHandler::OnDrag, event);
}

// Takes its own copy of the press, which handlers cannot change. The order is up, click, end of
// drag, then exits.
void EventSystem::End(Press press, bool cancelled) {
    press.event.cancelled = cancelled;
    // A click counts only if the finger lifts over the same clickable object. That is settled
    // before the up handlers run, as they may alter the hierarchy.
    const bool isClick = !cancelled && press.clickable == Nearest<IPointerClickHandler>(press.event.hit);
    Send(press.pressed, &IPointerUpHandler::OnPointerUp, press.event);
    if (isClick)
        Send(press.clickable, &IPointerClickHandler::OnPointerClick, press.event);
    if (press.event.dragging)
        Send(press.draggable, &IDragHandler::OnEndDrag, press.event);
    MoveOnto(nullptr, press.event);
}

void EventSystem::Scroll() {
    const Vector2 position = Input::PointerPosition();
    const PointerEvent event{
        .position = position, .scroll = Input::Wheel() * UnitsPerNotch, .hit = TopmostAt(position)};
    Send(Nearest<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
}

void EventSystem::OnDisable() {
    // The map is emptied first, and each Press is swapped for a blank one, so a Follow or Drag
    // still running on it finds no objects left to notify.
    for (const auto& [finger, press] : std::exchange(m_Presses, {}))
        End(std::exchange(*press, {}), true);
}

} // namespace Stonefray
