#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

/// Keeps the game's backend connection running for as long as it is enabled.
class BackendSdk : public Component {
public:
    /// Early, so that the rest of a frame sees what has arrived.
    static constexpr int ExecutionOrder = -50;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    DESCRIBE(BackendSdk, Component);
};

} // namespace Stonefray
