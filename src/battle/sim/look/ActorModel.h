#pragma once

// The view of a piece that is not a unit, such as a tower: its model drops in, plays its states and faces its side.
// The simulation keeps the time of all that itself and only tells the view, since a match plays the same without one.

#include "engine/core/GameObject.h"
#include "foundation/Fixed64.h"

#include <string_view>

namespace Stonefray {

class IActorModel {
public:
    virtual ~IActorModel() = default;
    virtual void SetModelSceneObject(GameObject* model) = 0;
    /// The model drops in over that many seconds of the simulation.
    virtual void RunSpawnAnimation(Fixed64 seconds) = 0;
    virtual void SetAnimState(std::string_view stateName) = 0;
};

} // namespace Stonefray
