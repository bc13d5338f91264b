#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// The end rows can be built on, but the walls stand there. While its parent is in one, this brings its object nearer
/// to the camera, which leaves it where it was on the screen but in front of the wall.
class ShowOverWall : public Component {
public:
    void LateUpdate() override;

private:
    float m_Distance = 1;
    bool m_IsLifted = false;

    DESCRIBE(ShowOverWall, Component, m_Distance);
};

} // namespace Stonefray
