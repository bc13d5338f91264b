#pragma once

#include "engine/ui/RectTransform.h"

namespace Stonefray {

/// Shows its descendants, and lets them be touched, only inside its rectangle. Their triangles are cut, so a mask
/// costs no draw call.
class Mask final : public UIComponent {
public:
    Rect Area() const { return Inset(Rectangle().LocalRect(), m_Padding); }
    float Radius() const { return m_Radius; }

    void Awake() override { Rectangle(); }

private:
    /// Rounds the corners. Their edge is not smoothed, so draw a frame over it.
    float m_Radius = 0;
    Insets m_Padding;

    DESCRIBE(Mask, UIComponent, m_Radius, m_Padding);
};

} // namespace Stonefray
