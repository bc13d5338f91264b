#pragma once

#include "engine/core/Math.h"

namespace Stonefray {

/// What may differ between two models of one mesh.
struct ModelLook {
    Color tint;
    Color team;
    /// Covers the model as far as its alpha says.
    Color flash = Color::Clear();
    float desaturate = 0;
    int stage = 0;
    Vector2Int tile{0, 0};

    bool operator==(const ModelLook&) const = default;
};

} // namespace Stonefray
