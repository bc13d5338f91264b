#pragma once

#include "battle/sim/look/Look.h"

namespace Stonefray {

/// The rig that carries the camera and the scenery. It turns so that the local player's side is at the bottom.
class GameCamera : public Look {
public:
    void Awake() override;
    /// Zooms its camera.
    void OnLook(const LookEvent& event) override;
    void SetPlayer(int playerIndex) { Owner().SetRotation(FromEuler({0, playerIndex == 1 ? 0 : 180, 0})); }

    DESCRIBE(GameCamera, Look);
};

} // namespace Stonefray
