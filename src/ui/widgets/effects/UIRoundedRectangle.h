#pragma once

#include "engine/ui/RawImage.h"

namespace Stonefray {

/// A texture with rounded corners, each of its own radius.
class UIRoundedRectangle final : public RawImage {
public:
    float GetUsableCornerRadius(float radius) const;

protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect, float density) override;

private:
    float m_CornerRadiusTL = 10, m_CornerRadiusTR = 10, m_CornerRadiusBR = 10, m_CornerRadiusBL = 10;
    /// Limits each radius to half the shorter side.
    bool m_ClampRadius = true;

    DESCRIBE(UIRoundedRectangle, RawImage, m_CornerRadiusTL, m_CornerRadiusTR, m_CornerRadiusBR, m_CornerRadiusBL,
             m_ClampRadius);
};

} // namespace Stonefray
