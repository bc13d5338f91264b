/*
 * Scrolls a content rectangle behind a view by changing the content's local position. The pointer
 * handlers move it at once; LateUpdate then measures the finger's speed or lets the content coast
 * or spring back, brings the bars into line and raises the event if something changed. These steps
 * compare m_ViewBounds with m_ContentBounds, which UpdateBounds must refresh after a change of
 * layout or position. During layout, ArrangeChildren gives the bars their room.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/ScrollBar.h"

namespace Stonefray {
namespace {

/// Distances below this are rounding, not scrolling.
constexpr float Negligible = 0.01f;
/// Units a second.
constexpr float SlowestSpeed = 1;
/// How quickly the measured speed follows the finger, per second.
constexpr float SpeedResponse = 10;

Axis Across(Axis axis) {
    return axis == AxisX ? AxisY : AxisX;
}

/// How far the content follows a pull beyond its edge: less and less, and never by the whole view.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // A pull of 100 past the edge of a view of 200 gives (1 - 1 / 1.275) * 200, about 43, with the
    // sign of the pull.
    return std::copysign((1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize, overStretching);
}

/// Goes through local places where it can, so that it also holds while a popup is scaled to nothing.
Placement PlacementIn(const GameObject& view, const GameObject& object) {
    if (&object == &view)
        return {};
    if (object.IsChildOf(&view))
        return PlacementIn(view, *object.Parent()) * LocalPlacement(object);
    return Placement::Of(glm::inverse(view.LocalToWorld()) * object.LocalToWorld());
}

} // namespace

void ScrollView::OnEnable() {
    Rectangle();
    for (const Axis axis : {AxisX, AxisY})
        if (ScrollBar* bar = BarOn(axis).widget)
            bar->OnValueChanged.Listeners.Add(
                this, [this, axis](const Variant& value) { SetNormalizedPositionOn(axis, *value.As<float>()); });
    Layout::MarkDirty(Owner());
}

void ScrollView::OnDisable() {
    for (const Axis axis : {AxisX, AxisY})
        if (ScrollBar* bar = BarOn(axis).widget)
            bar->OnValueChanged.Listeners.RemoveAll(this);
    // The first LateUpdate after enabling then takes the state it finds as its baseline, instead
    // of raising the event for what changed in between.
    m_HasRebuiltLayout = false;
    m_Dragging.reset();
    StopMovement();
}

void ScrollView::UpdateBounds() {
    m_ViewBounds = Viewport().LocalRect();
    m_ContentBounds = {};
    if (!m_Content)
        return;
    const Rect local = m_Content->LocalRect();
    const Rect bounds = PlacementIn(Viewport().Owner(), m_Content->Owner()).Bounds(local);
    // The padding is shared out by the pivot. For a content 100 high in a view of 300 with a pivot
    // y of 1, all 200 go below it, so it rests at the top. An axis on which the content is larger
    // gets none.
    const Vector2 excess = glm::max(m_ViewBounds.Size() - bounds.Size(), 0.0f);
    const Vector2 corner = bounds.Min() - excess * m_Content->Pivot();
    m_ContentBounds = RectBetween(corner, corner + bounds.Size() + excess);
}

// With the view at 0 to 100 and the content at 0 to 300, a delta of 20 would open a gap of 20 at
// the low edge, so the offset is -20. An axis that may not scroll is left uncorrected.
Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
    if (m_MovementType == MovementType::Unrestricted)
        return {};
    // The content is never smaller than the view, so at most one of its two edges is inside.
    Vector2 offset = glm::min(m_ViewBounds.Min() - m_ContentBounds.Min() - delta, 0.0f) +
                     glm::max(m_ViewBounds.Max() - m_ContentBounds.Max() - delta, 0.0f);
    for (const Axis axis : {AxisX, AxisY})
        if (!Allows(axis) || std::abs(offset[axis]) < Negligible)
            offset[axis] = 0;
    return offset;
}

Vector2 ScrollView::NormalizedPosition() {
    UpdateBounds();
    const Vector2 scrolled = m_ViewBounds.Min() - m_ContentBounds.Min();
    const Vector2 hidden = m_ContentBounds.Size() - m_ViewBounds.Size();
    Vector2 position;
    // A content of 300 that begins 50 before a view of 100 gives 50 / 200 = 0.25. When nothing is
    // hidden there is nothing to divide by, and the result is 1 or 0: whether the content begins
    // before the view.
    for (const Axis axis : {AxisX, AxisY})
        position[axis] = NeedsScrolling(axis) ? scrolled[axis] / hidden[axis] : scrolled[axis] > Negligible;
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPositionOn(AxisX, position.x);
    SetNormalizedPositionOn(AxisY, position.y);
}

void ScrollView::SetNormalizedPositionOn(Axis axis, float value) {
    if (!m_Content)
        return;
    // Pending layout may still change the content's size, and with it the hidden length that the
    // shift is worked out from.
    Layout::Flush();
    UpdateBounds();
    const float hidden = m_ContentBounds.Size()[axis] - m_ViewBounds.Size()[axis];
    const float shift = m_ViewBounds.Min()[axis] - value * hidden - m_ContentBounds.Min()[axis];
    if (std::abs(shift) > Negligible) {
        Vector3 position = m_Content->Owner().LocalPosition();
        position[axis] += shift;
        m_Content->Owner().SetLocalPosition(position);
        // Otherwise a fling in progress would carry the content away from the place just set.
        m_Velocity[axis] = 0;
        UpdateBounds();
    }
}

void ScrollView::SetContentLocalPosition(Vector2 position) {
    const Vector2 current = ContentPosition();
    m_Content->Owner().SetLocalPosition(
        {m_Horizontal ? position.x : current.x, m_Vertical ? position.y : current.y, 0});
    UpdateBounds();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!m_Content || m_Dragging)
        return;
    UpdateBounds();
    m_PointerStartLocalCursor = Viewport().ScreenToLocal(event.position).value_or(Vector2(0));
    m_ContentStartPosition = ContentPosition();
    m_Dragging = event.finger;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> cursor = Viewport().ScreenToLocal(event.position);
    if (!m_Content || !cursor || m_Dragging != event.finger)
        return;
    UpdateBounds();
    // Counted from where the drag began, not from the last event, so that what an edge takes off
    // the pull does not add up.
    Vector2 position = m_ContentStartPosition + *cursor - m_PointerStartLocalCursor;
    const Vector2 offset = CalculateOffset(position - ContentPosition());
    // This puts the content back on its edge. An elastic view then returns part of the pull: 100
    // too far in a view of 200 ends about 43 beyond the edge.
    position += offset;
    if (m_MovementType == MovementType::Elastic)
        position -= Vector2(RubberDelta(offset.x, m_ViewBounds.width), RubberDelta(offset.y, m_ViewBounds.height));
    SetContentLocalPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_Dragging == event.finger)
        m_Dragging.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!m_Content)
        return;
    Layout::Flush();
    UpdateBounds();
    Vector2 delta(event.scroll.x, -event.scroll.y);
    // A view that scrolls one way only takes the wheel's stronger direction, whichever that is.
    if (m_Horizontal != m_Vertical) {
        const Axis along = m_Vertical ? AxisY : AxisX;
        if (std::abs(delta[Across(along)]) > std::abs(delta[along]))
            delta[along] = delta[Across(along)];
    }
    delta *= m_ScrollSensitivity;
    if (m_MovementType == MovementType::Clamped)
        delta += CalculateOffset(delta);
    SetContentLocalPosition(ContentPosition() + delta);
}

void ScrollView::LateUpdate() {
    if (!m_Content)
        return;
    Layout::Flush();
    UpdateBounds();
    if (!std::exchange(m_HasRebuiltLayout, true)) {
        UpdateScrollbars({});
        UpdatePrevData();
    }

    const float elapsed = Time::UnscaledDelta();
    const Vector2 position = ContentPosition();
    Vector2 offset = CalculateOffset({});
    if (!m_Dragging && (offset != Vector2(0) || m_Velocity != Vector2(0)))
        offset = Coast(offset, elapsed);
    // Blending evens out single jerky frames: at 0.02 s a frame, the speed covers 0.2 of the way
    // to the one just measured. What it holds when the finger lifts is the fling that Coast
    // carries on.
    if (m_Dragging && m_Inertia && elapsed > 0)
        m_Velocity = Lerp(m_Velocity, (position - m_PrevPosition) / elapsed, elapsed * SpeedResponse);

    if (m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds || position != m_PrevPosition) {
        UpdateScrollbars(offset);
        m_OnValueChanged(NormalizedPosition());
        // After the event, so that a listener that sets the normalised position does not cause
        // another event in the next frame.
        UpdatePrevData();
    }
    UpdateScrollbarVisibility();
}

Vector2 ScrollView::Coast(Vector2 offset, float elapsed) {
    const Vector2 start = ContentPosition();
    Vector2 position = start;
    for (const Axis axis : {AxisX, AxisY}) {
        float& speed = m_Velocity[axis];
        // An axis beyond its edge springs back to it. Otherwise the speed decays by time and not
        // by frame: at a rate of 0.135, 1000 units a second are 135 after one second, however many
        // frames that took.
        const bool springs = m_MovementType == MovementType::Elastic && offset[axis] != 0;
        if (springs)
            position[axis] = SmoothDamp(start[axis], start[axis] + offset[axis], speed, m_Elasticity, elapsed);
        else
            speed = m_Inertia ? speed * std::pow(m_DecelerationRate, elapsed) : 0;
        // Decay only creeps towards 0, and LateUpdate would go on calling this.
        if (std::abs(speed) < SlowestSpeed)
            speed = 0;
        if (!springs)
            position[axis] += speed * elapsed;
        else if (std::abs(start[axis] + offset[axis] - position[axis]) < 2 * Negligible)
            position[axis] = start[axis] + offset[axis];
    }
    if (m_MovementType == MovementType::Clamped) {
        offset = CalculateOffset(position - start);
        position += offset;
    }
    SetContentLocalPosition(position);
    return offset;
}

void ScrollView::UpdatePrevData() {
    m_PrevPosition = m_Content ? ContentPosition() : Vector2(0);
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

ScrollView::Bar ScrollView::BarOn(Axis axis) const {
    if (axis == AxisX)
        return {m_HorizontalScrollbar, m_HorizontalScrollbarVisibility, m_HorizontalScrollbarSpacing};
    return {m_VerticalScrollbar, m_VerticalScrollbarVisibility, m_VerticalScrollbarSpacing};
}

bool ScrollView::NeedsScrolling(Axis axis) const {
    return m_ContentBounds.Size()[axis] > m_ViewBounds.Size()[axis] + Negligible;
}

bool ScrollView::BarResizesView(Axis axis) const {
    // A missing bar is no obstacle. Without a viewport of its own, though, the view is this very
    // object and not its child, so no bar takes room from it.
    const auto isChild = [&](const Component* part) { return !part || part->Owner().Parent() == &Owner(); };
    return BarOn(axis).widget && BarOn(axis).visibility == ScrollbarVisibility::AutoHideAndExpandViewport &&
           isChild(&Viewport()) && isChild(m_HorizontalScrollbar) && isChild(m_VerticalScrollbar);
}

float ScrollView::RoomTakenByBar(Axis axis) const {
    if (!BarResizesView(axis) || !NeedsScrolling(axis))
        return 0;
    return BarOn(axis).widget->Rectangle().Size()[Across(axis)] + BarOn(axis).spacing;
}

void ScrollView::ArrangeChildren(Axis axis) {
    if (!m_Content || (!BarResizesView(AxisX) && !BarResizesView(AxisY)))
        return;
    // The pass for X settles the view in both directions. The pass for Y reads the bounds that it
    // left, so it has to come second.
    if (axis == AxisX)
        FitViewToBars();
    else
        ShortenBars();
}

void ScrollView::FitViewToBars() {
    RectTransform& view = Viewport();
    const auto takeRoom = [&](Vector2 room) {
        view.SetSizeDelta(-room);
        Layout::Rebuild(m_Content->Owner());
        UpdateBounds();
    };
    view.FillParent();
    takeRoom({});
    // The narrower view may make the content taller, and either bar may make the other necessary.
    takeRoom({RoomTakenByBar(AxisY), 0});
    takeRoom({RoomTakenByBar(AxisY), RoomTakenByBar(AxisX)});
    // The horizontal bar may have made the vertical one necessary: a content of 310 by 190 fits
    // the height of a view of 300 by 200 until a bar of 20 leaves only 180.
    view.SetSizeDelta({-RoomTakenByBar(AxisY), view.SizeDelta().y});
    UpdateBounds();
}

/// Keeps each bar out of the corner that the other one takes.
void ScrollView::ShortenBars() {
    for (const Axis axis : {AxisX, AxisY}) {
        if (!BarOn(axis).widget || !BarResizesView(Across(axis)))
            continue;
        RectTransform& bar = BarOn(axis).widget->Rectangle();
        const auto along = [axis](Vector2 vector, float value) {
            vector[axis] = value;
            return vector;
        };
        bar.SetAnchors(along(bar.AnchorMin(), 0), along(bar.AnchorMax(), 1));
        bar.SetAnchoredPosition(along(bar.AnchoredPosition(), 0));
        bar.SetSizeDelta(along(bar.SizeDelta(), -RoomTakenByBar(Across(axis))));
    }
}

void ScrollView::UpdateScrollbars(Vector2 offset) {
    for (const Axis axis : {AxisX, AxisY})
        if (ScrollBar* bar = BarOn(axis).widget) {
            const float length = m_ContentBounds.Size()[axis];
            // Pulling past an edge shrinks the handle: a view of 100 on a content of 400 shows
            // 0.25, and 0.15 when pulled 40 too far.
            const float shown = m_ViewBounds.Size()[axis] - std::abs(offset[axis]);
            // SetValue would raise the event and come back through SetNormalizedPositionOn with a
            // clamped value, which would snap an overstretched content to its edge and stop it.
            bar->Show(NormalizedPosition()[axis], length > 0 ? shown / length : 1);
        }
}

void ScrollView::UpdateScrollbarVisibility() {
    for (const Axis axis : {AxisY, AxisX})
        if (const Bar bar = BarOn(axis); bar.widget)
            bar.widget->Owner().SetActive(bar.visibility == ScrollbarVisibility::Permanent ? Allows(axis)
                                                                                           : NeedsScrolling(axis));
}

} // namespace Stonefray
