#pragma once

#include "engine/core/GameObject.h"
#include "foundation/FixVector3.h"

namespace Stonefray {

/// Where a simulated object really is. Its scene object follows once per rendered frame, and is never read back.
class FixedTransform : public Component {
public:
    /// Before the views, which then see this frame's position.
    static constexpr int ExecutionOrder = -50;

    FixVector3 m_Position;

    void Update() override {
        if (const Vector3 position = m_Position.ToVector3(); position != Owner().Position())
            Owner().SetPosition(position);
    }

    DESCRIBE(FixedTransform, Component);
};

} // namespace Stonefray
