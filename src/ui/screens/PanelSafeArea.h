#pragma once

#include "engine/ui/RectTransform.h"

namespace Stonefray {

/// Keeps a panel clear of the display's notches and rounded corners.
class PanelSafeArea : public Component {
public:
    enum class Anchoring { Top, Stretch, Bottom };
    DESCRIBE_NESTED_ENUM(Anchoring, Top, Stretch, Bottom);

    void Start() override;
    void Update() override;

    void ApplySafeArea(const Rect& area);

private:
    Anchoring m_Anchoring = Anchoring::Stretch;
    /// Its own rectangle unless set.
    Ref<RectTransform> panel;

    float m_initialY = 0;
    Rect lastSafeArea;

    DESCRIBE(PanelSafeArea, Component, m_Anchoring, panel);
};

} // namespace Stonefray
