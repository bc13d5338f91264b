/*
 * Reapplies sizes and sibling positions that other code may change, mostly by setting them again
 * on each update.
 */
#include "ui/widgets/effects/LayoutKeepers.h"

namespace Stonefray {
namespace {

/// An index past the end means last, where the object may already be.
void KeepAt(GameObject& object, int index) {
    // Among four siblings, an index of 9 becomes 3. An object without a parent is left alone.
    if (const GameObject* parent = object.Parent())
        object.SetSiblingIndex(Clamp(index, 0, parent->ChildCount() - 1));
}

} // namespace

void RectTransformFollower::LateUpdate() {
    if (!Source || !Dest)
        return;
    if (Width)
        Dest->SetWidth(Source->Width());
    if (Height)
        Dest->SetHeight(Source->Height());
}

void DockToFill::Awake() {
    Rectangle().SetAnchors({0, 0}, {1, 1});
    Rectangle().SetSizeDelta({});
}

void ForceToTop::Update() {
    KeepAt(Owner(), std::numeric_limits<int>::max());
}

void SetSiblingOrder::Update() {
    KeepAt(Owner(), index);
}

LayoutSize LayoutElementPreferredSize::Request(Axis axis) const {
    LayoutSize size = LayoutElement::Request(axis);
    // Only the height is replaced; the width stays as LayoutElement requests it.
    if (axis == AxisY)
        size.min = size.preferred = m_tallestChild;
    return size;
}

void LayoutElementPreferredSize::Update() {
    float tallest = 0;
    for (const auto& child : Owner().Children())
        if (const auto* rect = child->GetComponent<RectTransform>())
            tallest = std::max(tallest, rect->Height());
    // Marked only when the height changes, since Update runs continually and would otherwise force
    // a new layout each time.
    if (std::exchange(m_tallestChild, tallest) != tallest)
        Layout::MarkDirty(Owner());
}

} // namespace Stonefray
