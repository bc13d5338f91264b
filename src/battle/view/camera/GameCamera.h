#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// The rig that carries the camera and the scenery. It turns so that the local player's side is at the bottom.
class GameCamera : public Component {
public:
    void Awake() override;
    void SetPlayer(int playerIndex) { Owner().SetRotation(FromEuler({0, playerIndex == 1 ? 0 : 180, 0})); }

    DESCRIBE(GameCamera, Component);
};

} // namespace Stonefray
