#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Jolts an object about its place for a moment.
class Shake : public Component {
public:
    /// A negative duration is the usual one. Stacking adds it to what is left of a running shake.
    void Begin(bool stackDuration, float duration);
    void Update() override;

private:
    Ref<GameObject> m_Target;
    Vector3 m_AxisScale{1};
    float m_Intensity = 1;
    float m_Duration = 0.25f;

    /// Counts down by one fixed step in each rendered frame.
    float m_TimeRemaining = 0;
    Vector3 m_InitialPosition{0};

    DESCRIBE(Shake, Component, m_Target, m_AxisScale, m_Intensity, m_Duration);
};

} // namespace Stonefray
