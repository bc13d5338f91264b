#pragma once

#include "engine/ui/Layout.h"

namespace Stonefray {

/// Places its active children. Disabling it leaves them where they are.
class LayoutGroup : public UIComponent, public ILayoutContent, public ILayoutController {
public:
    void OnEnable() override { Layout::MarkDirty(Owner()); }
    void OnChildrenChanged() override { Layout::MarkDirty(Owner()); }
    void OnFieldWritten() override { Layout::MarkDirty(Owner()); }

protected:
    std::vector<RectTransform*> Items() const;
    /// The size inside the padding.
    float Room(Axis axis) const;
    /// Where something of that size starts, from the left or the top.
    float AlignedStart(Axis axis, float size) const;

    Insets m_Padding;
    Alignment m_Align = Alignment::Centre;

    DESCRIBE(LayoutGroup, UIComponent, m_Padding, m_Align);
};

/// A row or a column. A child that has a size keeps it. Along the line, one without a size is as long as its content
/// or, having none, takes a share of the spare room; across the line it fills the group.
class LineLayout : public LayoutGroup {
public:
    LayoutSize MeasureContent(Axis axis) override;
    void ArrangeChildren(Axis axis) override;

protected:
    explicit LineLayout(Axis along) : m_Along(along) {}

private:
    Axis m_Along;
    float m_Spacing = 0;

    DESCRIBE(LineLayout, LayoutGroup, m_Spacing);
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(AxisX) {}

    DESCRIBE(HorizontalLayout, LineLayout);
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(AxisY) { m_Align = Alignment::Top; }

    DESCRIBE(VerticalLayout, LineLayout);
};

/// Rows of equal cells, filled from the top left.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() { m_Align = Alignment::Top; }

    LayoutSize MeasureContent(Axis axis) override;
    void ArrangeChildren(Axis axis) override;

private:
    /// Columns and rows.
    Vector2Int Shape(int itemCount) const;
    float Extent(Axis axis, int cells) const;

    Vector2 m_CellSize{100};
    Vector2 m_Spacing;
    /// 0 for as many as fit.
    int m_Columns = 0;

    DESCRIBE(GridLayout, LayoutGroup, m_CellSize, m_Spacing, m_Columns);
};

} // namespace Stonefray
