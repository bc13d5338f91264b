/*
 * Turns anchor settings into a live rectangle and keeps it in step with its parent. The state is
 * made on first use: Current calls Refresh, which asks for the parent's rectangle and so brings
 * the ancestors up to date first. Setters change the state and call Refresh, which moves the
 * object with its origin and, when the size changes, refreshes the child rectangles and marks the
 * object for layout. The object's local position is the only record of where the pivot is; the
 * anchored position is worked out from it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace Stonefray {
namespace {

/// The lower and the upper anchor.
std::pair<Vector2, Vector2> AnchorsOf(Anchor anchor) {
    switch (anchor) {
    case Anchor::Stretch:
    case Anchor::Screen: return {{0, 0}, {1, 1}};
    case Anchor::TopStretch: return {{0, 1}, {1, 1}};
    case Anchor::CentreStretch: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::BottomStretch: return {{0, 0}, {1, 0}};
    case Anchor::LeftStretch: return {{0, 0}, {0, 1}};
    case Anchor::RightStretch: return {{1, 0}, {1, 1}};
    default:
        // The first anchors are the alignments, in the same order.
        const Vector2 point = FractionOf(static_cast<Alignment>(anchor));
        return {point, point};
    }
}

// A width alone also gives Stretch; StateFromSettings then pulls the horizontal anchors to the
// middle. A size of (80, 0) ends with anchors (0.5, 0) and (0.5, 1).
Anchor AnchorFor(Vector2 size) {
    if (size.y != 0)
        return size.x != 0 ? Anchor::Centre : Anchor::CentreStretch;
    return Anchor::Stretch;
}

/// Visits the rectangles whose parent rectangle is that of `object`.
void ForEachChildRect(const GameObject& object, const auto& visit) {
    for (const auto& child : object.Children())
        if (RectTransform* rect = child->GetComponent<RectTransform>())
            visit(*rect);
        else
            ForEachChildRect(*child, visit);
}

void Move(GameObject& object, Vector2 position) {
    object.SetLocalPosition({position, object.LocalPosition().z});
}

} // namespace

Placement LocalPlacement(const GameObject& object) {
    const Vector3 scale = object.LocalScale();
    const Quaternion rotation = object.LocalRotation();
    // A unit quaternion with w at 1 turns nothing, so the axes follow from the scale alone.
    if (rotation.w == 1)
        return {{scale.x, 0}, {0, scale.y}, object.LocalPosition()};
    return {rotation * Vector3(scale.x, 0, 0), rotation * Vector3(0, scale.y, 0), object.LocalPosition()};
}

RectTransform& RectTransform::Of(GameObject& object) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    return rect ? *rect : *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<RectTransform>(Search::IncludeInactive) : nullptr;
}

RectTransform::State RectTransform::StateFromSettings() const {
    auto [min, max] = AnchorsOf(m_Anchor.value_or(AnchorFor(m_Size)));
    if (!m_Anchor && m_Size.x != 0)
        min.x = max.x = 0.5f;
    // Each explicit field replaces just its own part of the preset. The default pivot is the
    // midpoint of the preset's anchors, even where m_AnchorMin or m_AnchorMax overrides them.
    State state{m_AnchorMin.value_or(min), m_AnchorMax.value_or(max), m_Pivot.value_or((min + max) / 2.0f)};

    // The origin starts as if the object already stood at its anchored position; the first refresh moves it there.
    for (const Axis axis : {AxisX, AxisY}) {
        const bool stretched = state.anchorMin[axis] != state.anchorMax[axis];
        state.wantedSize[axis] = stretched ? 0 : m_Size[axis];
        state.sizeDelta[axis] = stretched ? -m_Margin.Total()[axis] : m_Size[axis];
        const float side = stretched ? state.pivot[axis] : state.anchorMin[axis];
        // Refresh adds the new origin minus this one, so the offset and the margins' shift enter
        // with their signs reversed. On a stretched axis with margins of 10 low and 30 high and a
        // pivot of 0.5, the shift is -10 and the size delta -40, which leaves exactly those
        // margins free.
        state.origin[axis] = -m_Offset[axis] - LerpUnclamped(m_Margin.Low()[axis], -m_Margin.High()[axis], side);
    }
    return state;
}

RectTransform::State& RectTransform::Current() const {
    if (!m_FollowsParent)
        Refresh();
    return *m_State;
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    const Rect area = parent ? parent->LocalRect() : Rect{};
    if (m_Anchor != Anchor::Screen)
        return area;
    // Screen pixels become canvas units: 1920 pixels at a scale factor of 2 are 960 units, 480 to
    // each side of the parent's centre.
    const Vector2 half = Vector2(Screen::Size()) / Canvas::ScaleFactor() / 2.0f;
    return RectBetween(area.Centre() - half, area.Centre() + half);
}

void RectTransform::Refresh() const {
    // This comes before the flag is read, because it may refresh the parent for the first time,
    // and the parent then refreshes this rectangle from within the call.
    const Rect area = ParentArea();
    // The flag is set before the children are refreshed. They ask for this rectangle, and Current
    // would otherwise start Refresh again.
    const bool isFirst = !std::exchange(m_FollowsParent, true);
    State& state = m_State ? *m_State : m_State.emplace(StateFromSettings());
    state.hasParent = ParentRect() != nullptr;

    const Vector2 span = area.Size() * (state.anchorMax - state.anchorMin);
    // For a parent that reaches from -200 to 200, both anchors at 0 give an origin of -200;
    // anchors at 0 and 1 with a pivot of 0.5 give 0.
    const Vector2 origin = area.Min() + area.Size() * state.anchorMin + span * state.pivot;
    // Moves by the change in origin, which keeps the anchored position, including what was set by
    // moving the object directly. At 30 with the origin going from 0 to 50, the object goes to 80.
    if (origin != state.origin)
        Move(Owner(), origin + (Vector2(Owner().LocalPosition()) - std::exchange(state.origin, origin)));

    const Vector2 size = span + state.sizeDelta;
    // A new origin alone does not concern the children, whose positions are relative to this
    // object. The first time they are told even if the size is unchanged.
    if (std::exchange(state.size, size) != size || isFirst) {
        RefreshChildren();
        Layout::MarkDirty(Owner());
    }
}

void RectTransform::RefreshChildren() const {
    ForEachChildRect(Owner(), [](const RectTransform& child) { child.Refresh(); });
}

// Refresh stops where a size stays the same; this goes on through all levels regardless.
void RectTransform::RefreshTree() {
    Refresh();
    ForEachChildRect(Owner(), [](RectTransform& child) { child.RefreshTree(); });
}

Rect RectTransform::LocalRect() const {
    const State& state = Current();
    return RectBetween(-state.size * state.pivot, state.size * (1.0f - state.pivot));
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeOn(AxisX, size.x);
    SetSizeOn(AxisY, size.y);
}

void RectTransform::SetSizeOn(Axis axis, float size) {
    Current().wantedSize[axis] = size;
    Resize(axis, size);
}

void RectTransform::Resize(Axis axis, float size) {
    State& state = Current();
    // Takes off what the anchors already span: a width of 300 in a parent of 400 with anchors at 0
    // and 1 needs a delta of -100.
    state.sizeDelta[axis] = size - ParentArea().Size()[axis] * (state.anchorMax - state.anchorMin)[axis];
    Refresh();
}

void RectTransform::Place(Axis axis, float start, float size) {
    State& state = Current();
    // Both anchors go to the left or the top edge, so later changes in the parent's size do not
    // alter this size.
    state.anchorMin[axis] = state.anchorMax[axis] = axis == AxisX ? 0 : 1;
    // Resize must come before the position is read: it moves the origin to the new anchors and the
    // object with it.
    Resize(axis, size);
    Vector2 position = Owner().LocalPosition();
    // With y up, a start of 20 from the top, a size of 50 and a pivot of 0.5 put the pivot at -20
    // - 50 + 25 = -45 from the top edge.
    position[axis] = state.origin[axis] + (axis == AxisX ? start : -start - size) + size * state.pivot[axis];
    Move(Owner(), position);
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector2 origin = Current().origin;
    return Vector2(Owner().LocalPosition()) - origin;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Move(Owner(), Current().origin + position);
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    State& state = Current();
    // Writing back an unchanged delta must not turn a size given by a layout into a wanted one, so
    // only axes that differ are touched. A stretched axis wants no size of its own.
    for (const Axis axis : {AxisX, AxisY})
        if (delta[axis] != state.sizeDelta[axis])
            state.wantedSize[axis] = state.anchorMin[axis] == state.anchorMax[axis] ? delta[axis] : 0;
    state.sizeDelta = delta;
    Refresh();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Current().anchorMin = min;
    Current().anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (std::exchange(Current().pivot, pivot) == pivot)
        return;
    // Refresh does not compare pivots. A new pivot shifts the local rectangle without changing its
    // size, so the children and the layout are told here.
    Refresh();
    RefreshChildren();
    Layout::MarkDirty(Owner());
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

void RectTransform::FillParent() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners;
    std::ranges::transform(Corners(LocalRect()), corners.begin(), [&](Vector2 corner) {
        return Owner().TransformPoint({corner, 0});
    });
    return corners;
}

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = GetComponentInParent<Canvas>(Search::IncludeInactive);
    const Camera* camera = canvas && !canvas->IsOverlay() ? Camera::Main() : nullptr;
    // The box starts inside out, so the first corner sets both ends.
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Vector3& corner : WorldCorners()) {
        const Vector2 pixel = camera ? camera->WorldToScreenPoint(corner) : corner;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return RectBetween(min, max);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 pixel) const {
    // Called for its effect: the first use may move the object, and that has to happen before its
    // matrix is read.
    Current();
    return Placement::Of(Owner().LocalToWorld()).Invert(pixel);
}

bool RectTransform::ContainsScreenPoint(Vector2 pixel) const {
    const std::optional<Vector2> local = ScreenToLocal(pixel);
    return local && LocalRect().Contains(*local);
}

void RectTransform::OnEnable() {
    Layout::MarkDirty(Owner());
}

// The parent is marked because a layout group places active children only, and the others may have
// to close the gap.
void RectTransform::OnDisable() {
    if (GameObject* parent = Owner().Parent())
        Layout::MarkDirty(*parent);
}

void RectTransform::OnReparented(bool keptWorldPosition) {
    // Position and state are saved first, since Refresh shifts the object to its new origin and
    // may resize it.
    const Vector2 position = Owner().LocalPosition();
    const std::optional<State> before = m_State;
    Refresh();
    if (!keptWorldPosition || !before)
        return;
    // Without a parent rectangle there was no area to measure a stretched size against, so the
    // size from the new parent stands.
    if (before->hasParent) {
        Resize(AxisX, before->size.x);
        Resize(AxisY, before->size.y);
    }
    // Last, because Resize can move the object too.
    Move(Owner(), position);
}

} // namespace Stonefray
