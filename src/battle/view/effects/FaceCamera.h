#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Keeps its object unturned in the world, whatever its parents do.
class FaceCamera : public Component {
public:
    void Update() override { Owner().SetRotation(FromEuler({})); }

    DESCRIBE(FaceCamera, Component);
};

} // namespace Stonefray
