#pragma once

#include "engine/ui/RectTransform.h"

namespace Stonefray {

/// Fills the vertical scroll view on its object with any number of equal cells, of which only those near the view
/// exist. A cell is told which element it now stands for by the message `ScrollCellIndex(int)`.
class RecyclingList final : public Component {
public:
    /// After the scroll view has moved.
    static constexpr int ExecutionOrder = 10;

    int TotalCount() const { return m_TotalCount; }
    void SetTotalCount(int count) { m_TotalCount = std::max(count, 0); }
    /// Before the frame is drawn, scrolls that element to the top and tells every cell its element again.
    void RefillCells(int firstElement = 0) { m_RefillFrom = firstElement; }

    void LateUpdate() override;
    void Validate(Lint& lint) const override;

private:
    struct Cell {
        Ref<GameObject> object;
        int element = -1;
    };

    void Show(int first, int end, RectTransform& content);
    Cell& FreeCell(RectTransform& content);

    /// The template; it must have a height.
    Ref<GameObject> m_Cell;
    int m_Columns = 1;
    float m_Spacing = 8;
    Insets m_Padding;
    int m_TotalCount = 0;

    std::vector<Cell> m_Cells;
    std::optional<int> m_RefillFrom;

    DESCRIBE(RecyclingList, Component, m_Cell, m_Columns, m_Spacing, m_Padding, m_TotalCount, SetTotalCount,
             RefillCells);
};

} // namespace Stonefray
