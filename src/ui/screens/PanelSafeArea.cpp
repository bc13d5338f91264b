/*
 * Fits a panel's anchors to the display's safe area at the start and again when that area differs
 * from the last one applied.
 */
#include "ui/screens/PanelSafeArea.h"

#include "engine/render/Screen.h"

namespace Stonefray {

void PanelSafeArea::Start() {
    if (!panel)
        panel = &RectTransform::Of(Owner());
    // Read once, because ApplySafeArea adds to it and not to the current position, so offsets do
    // not pile up.
    m_initialY = panel->AnchoredPosition().y;
    ApplySafeArea(Screen::SafeArea());
}

void PanelSafeArea::Update() {
    if (Screen::SafeArea() != lastSafeArea)
        ApplySafeArea(Screen::SafeArea());
}

void PanelSafeArea::ApplySafeArea(const Rect& area) {
    const Vector2 screen = glm::max(Screen::Size(), 1);
    const float left = area.x / screen.x;
    const float right = area.Max().x / screen.x;
    // The area is measured from the top and anchors from the bottom. On a height of 1000, an area
    // at 40 that is 900 high leaves 60 below it and stretches from 0.06 to 0.96.
    const float beyond = screen.y - area.Max().y;
    if (m_Anchoring == Anchoring::Stretch) {
        panel->SetAnchors({left, beyond / screen.y}, {right, (beyond + area.height) / screen.y});
    } else {
        const bool isTop = m_Anchoring == Anchoring::Top;
        panel->SetAnchors({left, isTop ? 1 : 0}, {right, isTop ? 1 : 0});
        panel->SetAnchoredPosition({panel->AnchoredPosition().x, (isTop ? area.y : beyond) + m_initialY});
    }
    lastSafeArea = area;
}

} // namespace Stonefray
