#pragma once

// An element that the player picks up and drops on a target, which is then handed the item that it carries.

#include "engine/core/Scenes.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Stonefray {

/// Held elements are drawn under the nearest of these, where their list cannot cut them off.
class DragAndDropParent final : public Component {
    DESCRIBE(DragAndDropParent, Component);
};

template <class DroppedItemType>
class IDragAndDropTarget : public UIComponent {
public:
    Event<DroppedItemType> OnItemDropped;

    void HandleItemDropped(DroppedItemType item) { OnItemDropped(item); }

    DESCRIBE(IDragAndDropTarget, UIComponent);
};

/// The picking up, carrying and sliding home, whatever is carried. After a drop on a target the element stays where it
/// was released, for the target's owner to deal with.
class Draggable : public UIComponent, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    void Awake() override { m_home = Rectangle().AnchoredPosition(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Where it is drawn while held, when it is to be drawn elsewhere: the nearest DragAndDropParent above it, once
    /// found.
    GameObject* ParentWhenHeld();

protected:
    virtual std::vector<UIComponent*> FindTargets() const = 0;
    virtual void DropOn(UIComponent& target) = 0;

private:
    void LetGo();

    bool ReparentWhenHeld = false;

    /// An anchored position, so that it holds when the window changes.
    Vector2 m_home;
    Ref<GameObject> m_parentWhenHeld;
    std::optional<int> m_finger;
    /// Those that were there when it was picked up.
    std::vector<Ref<UIComponent>> m_dropTargets;
    Ref<GameObject> m_originalParent;
    int m_originalSiblingIndex = 0;
    Vector3 m_touchOffset;

    DESCRIBE(Draggable, UIComponent, ReparentWhenHeld);
};

template <class DroppedItemType, class DropTargetType>
class IDragAndDropable : public Draggable {
public:
    DroppedItemType Item{};

protected:
    std::vector<UIComponent*> FindTargets() const override {
        const std::vector<DropTargetType*> targets = Scenes::FindAll<DropTargetType>();
        return {targets.begin(), targets.end()};
    }
    void DropOn(UIComponent& target) override { static_cast<DropTargetType&>(target).HandleItemDropped(Item); }

    DESCRIBE(IDragAndDropable, Draggable, Item);
};

class DragAndDropItemTarget final : public IDragAndDropTarget<int> {
    DESCRIBE(DragAndDropItemTarget, IDragAndDropTarget);
};

class DragAndDropableItem final : public IDragAndDropable<int, DragAndDropItemTarget> {
    DESCRIBE(DragAndDropableItem, IDragAndDropable);
};

} // namespace Stonefray
