/*
 * Walks the objects of a layer depth first, parents before children, handing each to the visitor
 * with its placement, alpha and clip sides. All levels share one clip vector: a mask appends its
 * sides for its children, and they are removed on the way back up.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace Stonefray {
namespace {

void Inherit(CanvasNode& node, const GameObject& object) {
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        node.alpha *= Clamp01(group->Alpha());
        node.blocksRaycasts &= group->BlocksRaycasts();
    }
}

void Walk(CanvasNode node, std::vector<HalfPlane>& clip, const std::function<bool(const CanvasNode&)>& visit) {
    const GameObject& object = *node.object;
    Inherit(node, object);
    // A view into the shared vector, valid only during the visit: masks further down may make the
    // vector grow and move.
    node.clip = clip;
    // Also drops objects squashed to a line or a point, so a visitor can invert the placement
    // without checking.
    if (!std::isnormal(node.placement.Determinant()) || !visit(node))
        return;

    const std::size_t outerSides = clip.size();
    if (const auto* mask = object.GetComponent<Mask>(); mask && mask->Enabled())
        AddSides(clip, mask->Area(), mask->Radius(), node.placement);
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf())
            continue;
        // A child canvas that is a layer gets a walk of its own; visiting it here would draw it
        // twice.
        if (const auto* canvas = child->GetComponent<Canvas>(); canvas && (!canvas->Enabled() || canvas->IsLayer()))
            continue;
        Walk({child.get(), node.placement * LocalPlacement(*child), node.alpha, node.blocksRaycasts}, clip, visit);
    }
    clip.resize(outerSides);
}

} // namespace

void WalkCanvas(const Canvas& layer, const Placement& placement, const std::function<bool(const CanvasNode&)>& visit) {
    CanvasNode root{&layer.Owner(), placement};
    // Groups above the layer still apply to it, and a disabled canvas above hides it, but masks up
    // there do not clip it.
    for (const GameObject* ancestor = layer.Owner().Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (const auto* canvas = ancestor->GetComponent<Canvas>(); canvas && !canvas->Enabled())
            return;
        Inherit(root, *ancestor);
    }
    std::vector<HalfPlane> clip;
    Walk(root, clip, visit);
}

} // namespace Stonefray
