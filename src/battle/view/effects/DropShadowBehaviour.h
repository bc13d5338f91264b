#pragma once

#include "battle/sim/look/Look.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {

/// An actor's shadow, which goes when the actor scores.
class DropShadowBehaviour : public Look {
public:
    void OnLook(const LookEvent& event) override {
        if (event.kind == LookEvent::Kind::Scored)
            DeactivateSceneObject(this);
    }

    DESCRIBE(DropShadowBehaviour, Look);
};

} // namespace Stonefray
