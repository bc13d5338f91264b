/*
 * Begin sets a countdown, and Update moves the target to a fresh random offset from its resting
 * place each frame, until the countdown reaches zero and the offset with it.
 */
#include "battle/view/camera/Shake.h"

#include "engine/core/Random.h"

namespace Stonefray {

void Shake::Begin(bool stackDuration, float duration) {
    if (!m_Target)
        return;
    // The resting place is read only when no shake is running. During one the target is displaced,
    // and reading it then would let the target drift.
    if (m_TimeRemaining <= 0)
        m_InitialPosition = m_Target->Position();
    // With 0.1 seconds left and the usual 0.25, a stacked call gives 0.35 and an unstacked one
    // 0.25.
    m_TimeRemaining = (duration < 0 ? m_Duration : duration) + (stackDuration ? m_TimeRemaining : 0);
    // A duration of zero ends a running shake. Update would then return early, so the target is
    // put back here.
    if (m_TimeRemaining <= 0)
        m_Target->SetPosition(m_InitialPosition);
}

void Shake::Update() {
    if (m_TimeRemaining <= 0 || !m_Target)
        return;
    m_TimeRemaining = std::max(0.0f, m_TimeRemaining - Time::FixedDelta);
    Vector3 offset{0};
    if (m_TimeRemaining > 0) {
        offset = m_AxisScale * Random::Range(m_Intensity * 0.25f, m_Intensity);
        for (int axis = 0; axis < 3; ++axis)
            if (Random::Range(0, 100) > 50)
                offset[axis] = -offset[axis];
    }
    m_Target->SetPosition(m_InitialPosition + offset);
}

} // namespace Stonefray
