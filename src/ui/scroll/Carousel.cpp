/*
 * Moves a ring of items past a centre at coordinate 0. Init builds the ring, with clones if
 * needed, and OnPointerUp picks a target. Each Update then shifts just the selected item, lays the
 * others out around it and selects whichever is now nearest the centre, so the selection passes
 * along the ring during a glide.
 */
#include "ui/scroll/Carousel.h"

#include "engine/render/Screen.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {

void Carousel::Clear() {
    DestroyAllChildren(&ScrollRoot->Owner());
    m_items.clear();
}

void Carousel::Init(const std::vector<GameObject*>& initialItems) {
    if (initialItems.empty())
        return;
    m_items.clear();
    m_selectedIndex = TargetIndex = 0;
    m_moveToTarget = false;
    // An item of 300 with padding 20 at scale 0.75 gives steps of 240. The lower limit keeps the
    // divisions by it valid.
    m_childSize = std::max((RectTransform::Of(*initialItems.front()).Size()[Along()] + ChildPadding) * MinScale, 1.0f);

    for (GameObject* item : initialItems) {
        RectTransform& rect = RectTransform::Of(*item);
        rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
        rect.SetAnchoredPosition({});
        m_items.push_back({Count(), &rect});
    }

    // Taken before cloning, since Count() grows with each clone.
    const int given = Count();
    // A view of 1000 with steps of 240 gives 5 + 1 = 6. Three given items are then cloned twice,
    // for a ring of nine; eight would get no clones. A clone keeps the ItemIndex of its source.
    const int maxVisibleChildren = CeilToInt(ScrollRoot->Size()[Along()] / m_childSize) + 1;
    for (int copy = 0; copy < maxVisibleChildren / given; ++copy)
        for (int i = 0; i < given; ++i)
            m_items.push_back({i, Instantiate(m_items[i].Transform, &ScrollRoot->Owner())});
    LayoutChildren();
}

void Carousel::SetSelectedItem(int itemIndex) {
    // An index outside the ring is ignored, but the glide still stops at the current item.
    SetSelectedIndex(itemIndex);
    TargetIndex = m_selectedIndex;
    m_moveToTarget = false;
}

void Carousel::SetSelectedIndex(int index) {
    if (index < 0 || index >= Count())
        return;
    m_selectedIndex = index;
    SetCoordinate(index, 0);
    LayoutChildren();
}

void Carousel::SetCoordinate(int index, float coordinate) {
    Vector2 position(0);
    position[Along()] = coordinate;
    m_items[index].Transform->SetAnchoredPosition(position);
}

void Carousel::Update() {
    if (m_items.empty())
        return;
    LerpToSelected();
    ScaleChildren();
    LayoutChildren();
    UpdateSelectedIndex();
}

void Carousel::LerpToSelected() {
    const float distance = Coordinate(m_moveToTarget ? TargetIndex : m_selectedIndex);
    if (distance == 0)
        return;
    // One step takes SnapTime: 240 units in 0.25 seconds is 24 in a frame of 0.025. A SnapTime of
    // 0 jumps at once.
    const float reach = SnapTime > 0 ? Time::Delta() * m_childSize / SnapTime : std::numeric_limits<float>::max();
    if (reach > std::abs(distance))
        m_moveToTarget = false;
    // The selected item moves by the target's distance, because the layout hangs on it and brings
    // the target along.
    SetCoordinate(m_selectedIndex, Coordinate(m_selectedIndex) - Clamp(distance, -reach, reach));
}

void Carousel::ScaleChildren() {
    for (int i = 0; i < Count(); ++i) {
        const float scale = Lerp(MaxScale, MinScale, std::abs(Coordinate(i)) / m_childSize);
        m_items[i].Transform->Owner().SetLocalScale({scale, scale, 0});
    }
}

// Counts its own items, not the root's children: those that Clear has doomed are there until the frame ends.
void Carousel::LayoutChildren() {
    const float centre = Coordinate(m_selectedIndex);
    for (int i = 1; i < Count(); ++i) {
        // Splits the ring around the selected item: of nine, i = 1 to 3 go after it and 4 to 8
        // become -5 to -1 before it.
        const int steps = i < Count() / 2 ? i : i - Count();
        SetCoordinate((m_selectedIndex + i) % Count(), centre + static_cast<float>(steps) * m_childSize);
    }
}

void Carousel::UpdateSelectedIndex() {
    m_selectedIndex = 0;
    for (int i = 1; i < Count(); ++i)
        if (std::abs(Coordinate(i)) < std::abs(Coordinate(m_selectedIndex)))
            m_selectedIndex = i;
}

void Carousel::OnPointerUp(const PointerEvent& event) {
    const float swipe = (event.position - m_dragBegin)[Along()];
    if (m_items.empty() || event.cancelled || std::abs(swipe) <= SwipeThreshold * Vector2(Screen::Size())[Along()])
        return;
    // A swipe towards positive coordinates brings in the previous item. Adding Count() - 1 steps
    // back without going negative: from 0 in a ring of nine it gives 8.
    TargetIndex = (m_selectedIndex + (swipe > 0 ? Count() - 1 : 1)) % Count();
    m_moveToTarget = true;
}

} // namespace Stonefray
