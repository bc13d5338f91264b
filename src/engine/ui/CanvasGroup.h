#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Fades, locks or lets touches through everything at and below its object.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }
    /// Locked controls still stop touches, but do nothing.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;

    DESCRIBE(CanvasGroup, Component, m_Alpha, m_Interactable, m_BlocksRaycasts, SetAlpha);
};

} // namespace Stonefray
