#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Pointer.h"

#include <map>

namespace Stonefray {

struct Touch;

/// Turns touches into pointer events (see Pointer.h) for the overlay canvases. Disabling it switches the UI's input off
/// and cancels the presses under way.
class EventSystem final : public Component {
public:
    /// Made on first use, and kept across scenes.
    static EventSystem& Current();
    /// Every object that a touch at this pixel could land on, topmost first.
    static std::vector<GameObject*> Raycast(Vector2 pixel);
    static bool IsOverUI(Vector2 pixel) { return !Raycast(pixel).empty(); }

    /// The object that took the last press, and so has the keyboard.
    GameObject* Selected() const { return m_Selected; }
    void SetSelected(GameObject* object) { m_Selected = object; }

    /// The engine does this every frame, before the updates.
    void Dispatch();
    void OnDisable() override;

private:
    struct Press {
        PointerEvent event;
        Ref<GameObject> pressed, clickable, draggable;
    };

    void Begin(const Touch& touch);
    void Follow(const Touch& touch);
    void Drag(Press& press);
    void End(Press press, bool cancelled);
    void Scroll();
    int CountClick(const GameObject* target);

    /// Shared, because a handler may disable this and so empty the list.
    std::map<int, std::shared_ptr<Press>> m_Presses;
    Ref<GameObject> m_Selected;
    Ref<const GameObject> m_LastPressed;
    double m_LastPressTime = 0;
    int m_ClickCount = 0;

    DESCRIBE(EventSystem, Component);
};

} // namespace Stonefray
