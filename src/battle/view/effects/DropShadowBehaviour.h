#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Marks an actor's shadow, so that the actor can find it and hide it.
class DropShadowBehaviour : public Component {
    DESCRIBE(DropShadowBehaviour, Component);
};

} // namespace Stonefray
