/*
 * Measures and places the children of rows, columns and grids. Measuring starts from Items: a line
 * turns each child into a Claim of least, preferred and flexible size and adds the claims up,
 * while a grid counts cells and ignores the children's own sizes. Arranging repeats those steps
 * against the group's present size and hands each child a start and a size through
 * RectTransform::Place. The horizontal pass has to come before the vertical one, since a grid's
 * row count depends on its settled width.
 */
#include "engine/ui/LayoutGroup.h"

namespace Stonefray {
namespace {

/// What one child of a line gets along one axis.
struct Claim {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
    /// Across the line it is as thick as the group.
    bool fills = false;
};

// The first source that knows a size wins: an enabled SizeFitter on this axis, then the
// LayoutElement's preferred size, then the child's wanted size, then its measured content. A
// fitted child gets equal least and preferred sizes and no flexible part, so a line neither
// squeezes nor stretches it.
Claim ClaimOf(const RectTransform& item, Axis axis) {
    if (const auto* fitter = item.GetComponent<SizeFitter>(); fitter && fitter->Enabled() && fitter->Fits(axis)) {
        const float size = fitter->FittedSize(axis);
        return {size, size};
    }

    LayoutSize size = Layout::Request(item.Owner(), axis);
    // This is the wanted size, not the current one. Place changes only the current one, so the
    // result of one layout is not taken for a request in the next.
    const float own = item.WantedSize(axis);
    const bool isSized = own > 0 || size.preferred;
    if (!isSized)
        size = Layout::Measure(item.Owner(), axis);
    else if (!size.preferred)
        size = {size.min.value_or(own), own, size.flexible};

    const float min = size.min.value_or(0);
    // A child with no preferred size from any source counts as one flexible part. One with a
    // wanted size of 80 and no LayoutElement becomes least 80, preferred 80, flexible 0, and does
    // not fill.
    const float flexible = size.flexible.value_or(size.preferred ? 0 : 1);
    return {min, std::max(size.preferred.value_or(0), min), flexible, !isSized || flexible > 0};
}

} // namespace

// A child without a RectTransform is given one here, so even measuring can add components.
std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const auto& child : Owner().Children()) {
        const auto* element = child->GetComponent<LayoutElement>();
        if (child->ActiveSelf() && !(element && element->Enabled() && element->IsIgnored()))
            items.push_back(&RectTransform::Of(*child));
    }
    return items;
}

float LayoutGroup::Room(Axis axis) const {
    return Rectangle().Size()[axis] - m_Padding.Total()[axis];
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    const Vector2 fraction = FractionOf(m_Align);
    const float spare = Room(axis) - size;
    // Fractions have y up but the start is counted from the top, hence the flip. With 60 spare, a
    // y fraction of 1 adds nothing to the top padding and 0 adds all 60. If the content is larger
    // than the room, the spare is negative and the overflow is split by the same fraction.
    return axis == AxisX ? m_Padding.left + spare * fraction.x : m_Padding.top + spare * (1 - fraction.y);
}

LayoutSize LineLayout::MeasureContent(Axis axis) {
    const std::vector<RectTransform*> items = Items();
    float min = 0;
    float preferred = 0;
    for (const RectTransform* item : items) {
        const Claim claim = ClaimOf(*item, axis);
        const float gap = item == items.front() ? 0 : m_Spacing;
        // Along the line sizes and gaps add up; across it the largest child decides.
        min = axis == m_Along ? min + gap + claim.min : std::max(min, claim.min);
        preferred = axis == m_Along ? preferred + gap + claim.preferred : std::max(preferred, claim.preferred);
    }
    return {min + m_Padding.Total()[axis], preferred + m_Padding.Total()[axis]};
}

void LineLayout::ArrangeChildren(Axis axis) {
    const std::vector<RectTransform*> items = Items();
    if (axis != m_Along) {
        for (RectTransform* item : items) {
            const Claim claim = ClaimOf(*item, axis);
            // The least size wins over the room: a child that needs 250 in a room of 200 gets 250
            // and sticks out.
            const float size = std::max(claim.min, claim.fills ? Room(axis) : std::min(claim.preferred, Room(axis)));
            item->Place(axis, AlignedStart(axis, size), size);
        }
        return;
    }

    std::vector<Claim> claims;
    Claim total;
    for (const RectTransform* item : items) {
        const Claim& claim = claims.emplace_back(ClaimOf(*item, axis));
        total = {total.min + claim.min, total.preferred + claim.preferred, total.flexible + claim.flexible};
    }
    const float gaps = m_Spacing * (static_cast<float>(items.size()) - 1);
    const float room = Room(axis) - gaps;
    // Between the least and the preferred total, all children move by the same fraction. With
    // totals of 100 and 200 and a room of 150 it is 0.5, so a child with a least size of 20 and a
    // preferred one of 60 gets 40.
    const float comfort = InverseLerp(total.min, total.preferred, room);
    // Room beyond the preferred total is split by flexible parts: 300 against 200 with two parts
    // gives 50 each.
    const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;

    // Once flexible children have taken the spare room, the line is as long as the group and the
    // alignment shifts nothing.
    float start = AlignedStart(axis, Lerp(total.min, total.preferred, comfort) + total.flexible * share + gaps);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float size = Lerp(claims[i].min, claims[i].preferred, comfort) + claims[i].flexible * share;
        items[i]->Place(axis, start, size);
        start += size + m_Spacing;
    }
}

Vector2Int GridLayout::Shape(int itemCount) const {
    // The allowance keeps a grid that has been fitted to its cells from losing a column to rounding.
    const int fitting = FloorToInt((Room(AxisX) + m_Spacing.x + 0.01f) / (m_CellSize.x + m_Spacing.x));
    // At least one column, even in a group narrower than a cell, because the row count divides by
    // it.
    const int columns = m_Columns > 0 ? m_Columns : std::max(fitting, 1);
    // Rounds up: 7 items in 3 columns give 6 / 3 + 1 = 3 rows.
    return {columns, itemCount > 0 ? (itemCount - 1) / columns + 1 : 0};
}

// The last cell has no gap after it: 3 cells of 100 with a spacing of 10 take 330 - 10 = 320. The
// lower bound stops zero cells from giving minus one gap.
float GridLayout::Extent(Axis axis, int cells) const {
    return std::max(static_cast<float>(cells) * (m_CellSize[axis] + m_Spacing[axis]) - m_Spacing[axis], 0.0f);
}

LayoutSize GridLayout::MeasureContent(Axis axis) {
    const int count = static_cast<int>(Items().size());
    const float padding = m_Padding.Total()[axis];
    // With a free column count the width can range from one column to all items in a single row.
    if (axis == AxisX && m_Columns <= 0)
        return {Extent(axis, 1) + padding, Extent(axis, count) + padding};
    const float size = Extent(axis, Shape(count)[axis]) + padding;
    return {size, size};
}

void GridLayout::ArrangeChildren(Axis axis) {
    const std::vector<RectTransform*> items = Items();
    const Vector2Int shape = Shape(static_cast<int>(items.size()));
    const float start = AlignedStart(axis, Extent(axis, shape[axis]));
    for (int i = 0; i < std::ssize(items); ++i) {
        const Vector2 cell(i % shape.x, i / shape.x);
        items[i]->Place(axis, start + (cell * (m_CellSize + m_Spacing))[axis], m_CellSize[axis]);
    }
}

} // namespace Stonefray
