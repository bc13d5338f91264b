#pragma once

#include "engine/core/Math.h"

namespace Stonefray {

/// Models are lit in three flat tones by a light at the upper left of whichever camera sees them. Each tone
/// multiplies the model's own colours.
struct Lighting {
    /// What the game's cameras use. Portraits keep the defaults.
    static Lighting& Current();

    /// Facing the light, side-on to it, and facing away.
    Color sky = Color::White();
    Color equator{0.89f, 0.88f, 0.94f};
    Color ground{0.68f, 0.65f, 0.8f};
};

} // namespace Stonefray
