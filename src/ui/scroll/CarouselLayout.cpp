#include "ui/scroll/CarouselLayout.h"

#include <numeric>

namespace Stonefray {

void CarouselLayout::ScrollToItem(int index) {
    if (index >= 0 && index < std::ssize(m_children))
        m_targetOffset = Rectangle().Size()[Along()] / 2 - m_children[index]->Owner().LocalPosition()[Along()];
}

void CarouselLayout::RebuildChildList() {
    m_children.clear();
    m_totalSize = 0;
    const Vector2 anchor = Along() == AxisX ? Vector2(0, 0.5f) : Vector2(0.5f, 0);
    float start = 0;
    for (const auto& child : Owner().Children()) {
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (!rect)
            continue;
        rect->SetAnchors(anchor, anchor);
        if (m_children.empty())
            start = Along() == AxisX ? -rect->LocalRect().x : -rect->LocalRect().Max().y;
        Vector3 position(0);
        position[Along()] = start + m_totalSize;
        child->SetLocalPosition(position);
        m_totalSize += rect->Size()[Along()];
        m_children.emplace_back(rect);
    }

    const float spare = Rectangle().Size()[Along()] - m_totalSize;
    m_enoughContentToInteract = spare < 0;
    if (!m_enoughContentToInteract)
        UpdateChildPositions(spare / 2);
}

void CarouselLayout::UpdateChildPositions(float offset) {
    if (offset == 0)
        return;
    const Axis axis = Along();
    const Rect view = Rectangle().LocalRect();
    for (const Ref<RectTransform>& child : m_children) {
        Vector3 position = child->Owner().LocalPosition();
        position[axis] += offset;
        if (offset > 0 && position[axis] + child->LocalRect().Min()[axis] > view.Max()[axis])
            position[axis] -= m_totalSize;
        if (offset < 0 && position[axis] + child->LocalRect().Max()[axis] < view.Min()[axis])
            position[axis] += m_totalSize;
        child->Owner().SetLocalPosition(position);
    }
}

void CarouselLayout::OnPointerDown(const PointerEvent& event) {
    if (!TakesInput())
        return;
    m_velocity = 0;
    m_dragging = true;
    m_deltaTracking.clear();
}

void CarouselLayout::OnDrag(const PointerEvent& event) {
    if (!TakesInput())
        return;
    const float delta = event.delta[Along()];
    if (delta * LastDelta() < 0)
        m_deltaTracking.clear();
    if (m_deltaTracking.size() == TrackedDeltas)
        m_deltaTracking.erase(m_deltaTracking.begin());
    m_deltaTracking.push_back(delta);
}

void CarouselLayout::OnPointerUp(const PointerEvent& event) {
    if (!TakesInput())
        return;
    m_dragging = false;
    if (!m_deltaTracking.empty())
        m_velocity = std::accumulate(m_deltaTracking.begin(), m_deltaTracking.end(), 0.0f) * m_scrollSensitivity /
                     static_cast<float>(m_deltaTracking.size());
}

void CarouselLayout::Update() {
    if (std::exchange(m_needsUpdate, false))
        RebuildChildList();
    if (m_interactable && !m_enoughContentToInteract) {
        m_velocity = 0;
        m_dragging = false;
    }

    const float loss = m_decelerationRate * Time::Delta();
    if (m_dragging) {
        UpdateChildPositions(LastDelta());
    } else if (std::abs(m_velocity) > 1) {
        m_velocity -= m_velocity * loss;
        UpdateChildPositions(m_velocity);
    } else if (std::abs(m_targetOffset) > 1) {
        const float step = m_targetOffset * loss * m_targetScrollSpeed;
        m_targetOffset -= step;
        UpdateChildPositions(step);
    }
}

} // namespace Stonefray
