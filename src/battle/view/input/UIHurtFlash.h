#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Shows the image on its object for a second, and plays its tweens, whenever the local player loses hit points.
class UIHurtFlash : public Component {
public:
    void Update() override;

private:
    int m_PrevHitPoints = 0;
    float m_PlayTime = 0;

    DESCRIBE(UIHurtFlash, Component);
};

} // namespace Stonefray
