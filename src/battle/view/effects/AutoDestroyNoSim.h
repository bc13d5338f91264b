#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Ends an effect that the simulation knows nothing of, by the engine's clock.
class AutoDestroyNoSim : public Component {
public:
    void Awake() override { Destroy(&Owner(), m_DestroyTime); }

private:
    float m_DestroyTime = 2;

    DESCRIBE(AutoDestroyNoSim, Component, m_DestroyTime);
};

} // namespace Stonefray
