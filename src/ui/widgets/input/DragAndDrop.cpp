/*
 * Carries an element with the finger that pressed it, and on release either hands it to the first
 * target under the finger or slides it home. While held it may sit under another parent; letting
 * go puts it back in its old place among its siblings.
 */
#include "ui/widgets/input/DragAndDrop.h"

#include "engine/animation/Tweens.h"

namespace Stonefray {
namespace {

constexpr float HeldScale = 1.1f;
constexpr float LiftSeconds = 0.15f;
constexpr float SettleSeconds = 0.25f;

} // namespace

void Draggable::OnPointerDown(const PointerEvent& event) {
    // A second finger is ignored until the first lets go.
    if (m_finger)
        return;
    m_finger = event.finger;
    const std::vector<UIComponent*> targets = FindTargets();
    m_dropTargets.assign(targets.begin(), targets.end());
    // Keeps the grabbed point under the finger, so the element does not jump to it.
    m_touchOffset = Owner().Position() - Vector3(event.position, 0);

    if (GameObject* parentWhenHeld = ParentWhenHeld()) {
        m_originalParent = Owner().Parent();
        m_originalSiblingIndex = Owner().SiblingIndex();
        Owner().SetParent(parentWhenHeld);
    }
    // A slide home or a shrinking from the last release would otherwise work against the drag.
    Tweens::Kill(Owner());
    Tweens::Scale(Owner(), Vector3(HeldScale), LiftSeconds);
}

void Draggable::OnDrag(const PointerEvent& event) {
    if (m_finger == event.finger)
        Owner().SetPosition(Vector3(event.position, 0) + m_touchOffset);
}

void Draggable::OnPointerUp(const PointerEvent& event) {
    if (m_finger != event.finger)
        return;
    // This comes first because it kills the object's tweens, and because the home position is
    // relative to the original parent.
    LetGo();
    Tweens::Scale(Owner(), Vector3(1), SettleSeconds);

    // Targets that have gone since the pick-up are skipped, and a cancelled touch drops on none.
    for (UIComponent* target : std::exchange(m_dropTargets, {}))
        if (target && !event.cancelled && target->Rectangle().ContainsScreenPoint(event.position))
            return DropOn(*target);
    Tweens::Value(Owner(), Rectangle().AnchoredPosition(), m_home, SettleSeconds,
                  [&rect = Rectangle()](Vector2 position) { rect.SetAnchoredPosition(position); });
}

GameObject* Draggable::ParentWhenHeld() {
    if (ReparentWhenHeld && !m_parentWhenHeld)
        if (const auto* parent = GetComponentInParent<DragAndDropParent>())
            m_parentWhenHeld = &parent->Owner();
    return m_parentWhenHeld;
}

void Draggable::LetGo() {
    m_finger.reset();
    Tweens::Kill(Owner());
    const Ref<GameObject> parent = std::exchange(m_originalParent, {});
    if (parent) {
        Owner().SetParent(parent);
        // The parent is there but the id is not 0 in the other branch only when a recorded parent
        // has since been destroyed; an id of 0 means that none was recorded.
        Owner().SetSiblingIndex(m_originalSiblingIndex);
    } else if (parent.Id() != 0) {
        // Its list was rebuilt while it was away, and it would have gone with the rest.
        Destroy(&Owner());
    }
}

void Draggable::OnDisable() {
    if (m_finger) {
        LetGo();
        // No tween is left to finish the shrinking, so the scale is set at once.
        Owner().SetLocalScale(Vector3(1));
    }
    Rectangle().SetAnchoredPosition(m_home);
}

} // namespace Stonefray
