#pragma once

#include "engine/ui/Geometry.h"

#include <functional>
#include <span>

namespace Stonefray {

class Canvas;
class GameObject;

/// One object of a canvas, with what it inherits.
struct CanvasNode {
    GameObject* object = nullptr;
    Placement placement;
    float alpha = 1;
    bool blocksRaycasts = true;
    /// The sides of the masks above it.
    std::span<const HalfPlane> clip;
};

/// Visits the objects of one layer in drawing order, as drawing and hit testing must agree on it. `placement` is that
/// of the layer's own object. The visitor returns whether to go on to the object's children.
void WalkCanvas(const Canvas& layer, const Placement& placement, const std::function<bool(const CanvasNode&)>& visit);

} // namespace Stonefray
