#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Stonefray {

class Graphic;

/// A control that the player can press. It may tint one graphic to show its state.
class Selectable : public UIComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Its own flag.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Whether its own flag and every canvas group above it allow input.
    bool IsInteractable() const;
    Color NormalColour() const { return m_NormalColour; }
    void SetNormalColour(Color colour);

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void ShowState();

    bool m_Interactable = true;
    Ref<Graphic> m_Target;
    Color m_NormalColour;
    Color m_PressedColour{0.85f, 0.85f, 0.85f};
    Color m_DisabledColour{0.7f, 0.7f, 0.7f};

    bool m_Pressed = false;

    DESCRIBE(Selectable, UIComponent, m_Interactable, m_Target, m_NormalColour, m_PressedColour, m_DisabledColour,
             SetInteractable, SetNormalColour);
};

} // namespace Stonefray
