#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Turns steadily about its own axes.
class CloudRotator : public Component {
public:
    void Update() override {
        const Quaternion turn = FromEuler(Vector3(m_Speed_X, m_Speed_Y, m_Speed_Z) * Time::Delta());
        Owner().SetLocalRotation(Owner().LocalRotation() * turn);
    }

private:
    /// Degrees a second.
    float m_Speed_X = 0, m_Speed_Y = 0, m_Speed_Z = 0;

    DESCRIBE(CloudRotator, Component, m_Speed_X, m_Speed_Y, m_Speed_Z);
};

} // namespace Stonefray
