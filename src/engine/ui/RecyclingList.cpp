/*
 * Shows a long list with only as many cell objects as the view needs. Each LateUpdate sizes the
 * content for all elements, works out which rows are near the viewport and passes that range to
 * Show. Show keeps the cells that are still in range, hands the others to elements that have come
 * into view and tells those cells their new index. An element of -1 marks a cell as free.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/Lint.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace Stonefray {

void RecyclingList::LateUpdate() {
    ScrollView* view = GetComponent<ScrollView>();
    if (!view || !view->Content() || !m_Cell)
        return;
    RectTransform& content = *view->Content();
    const int columns = std::max(m_Columns, 1);
    const int rows = m_TotalCount > 0 ? (m_TotalCount - 1) / columns + 1 : 0;
    // The lower bound keeps the divisions by pitch valid when the cell has no height.
    const float pitch = std::max(RectTransform::Of(*m_Cell).WantedSize(AxisY) + m_Spacing, 1.0f);
    // The content is resized before its height is used to find how much is hidden. Four rows at a
    // pitch of 110 with a spacing of 10 take 430 plus padding.
    content.Resize(AxisY, std::max(static_cast<float>(rows) * pitch - m_Spacing, 0.0f) + m_Padding.Total().y);

    const float viewHeight = view->Viewport().Height();
    const float hidden = std::max(content.Height() - viewHeight, 0.0f);
    // Acts once per request: scrolls to the element's row, then frees all cells so that each one
    // shown is told its index again.
    if (const std::optional<int> element = std::exchange(m_RefillFrom, std::nullopt)) {
        view->SetVerticalNormalizedPosition(1 - InverseLerp(0, hidden, static_cast<float>(*element / columns) * pitch));
        for (Cell& cell : m_Cells)
            cell.element = -1;
    }

    // A spare row on each side gives a cell's bindings a frame to catch up before it is seen.
    const float top = (1 - view->VerticalNormalizedPosition()) * hidden - m_Padding.top;
    // With top at 250, a pitch of 100 and a view of 300, rows 2 to 5 are visible and rows 1 to 6
    // are shown.
    const int firstRow = Clamp(FloorToInt(top / pitch) - 1, 0, rows);
    const int endRow = Clamp(CeilToInt((top + viewHeight) / pitch) + 1, 0, rows);
    Show(firstRow * columns, std::min(endRow * columns, m_TotalCount), content);
}

void RecyclingList::Show(int first, int end, RectTransform& content) {
    // Cells whose object is gone are dropped before anything below uses them.
    std::erase_if(m_Cells, [](const Cell& cell) { return !cell.object; });
    // Cells out of range are freed before the loop, so that it can reuse them instead of making
    // more.
    for (Cell& cell : m_Cells)
        if (cell.element < first || cell.element >= end)
            cell.element = -1;

    const int columns = std::max(m_Columns, 1);
    const Vector2 pitch((content.Width() - m_Padding.Total().x + m_Spacing) / static_cast<float>(columns),
                        RectTransform::Of(*m_Cell).WantedSize(AxisY) + m_Spacing);
    for (int element = first; element < end; ++element) {
        // A cell that already shows the element is placed again but gets no message.
        const auto showing = std::ranges::find(m_Cells, element, &Cell::element);
        const bool isNew = showing == m_Cells.end();
        Cell& cell = isNew ? FreeCell(content) : *showing;
        cell.element = element;

        RectTransform& rect = RectTransform::Of(*cell.object);
        const Vector2 start =
            Vector2(m_Padding.left, m_Padding.top) + Vector2(element % columns, element / columns) * pitch;
        // A cell with a width of its own keeps it and is centred in its column.
        const float width = rect.WantedSize(AxisX) > 0 ? rect.WantedSize(AxisX) : pitch.x - m_Spacing;
        rect.Place(AxisX, start.x + (pitch.x - m_Spacing - width) / 2, width);
        rect.Place(AxisY, start.y, pitch.y - m_Spacing);
        if (isNew) {
            cell.object->SetActive(true);
            cell.object->SendMessage("ScrollCellIndex", element);
        }
    }
    // Left until the end, so that a cell reused in this pass is not switched off and on again.
    for (const Cell& cell : m_Cells)
        if (cell.element < 0)
            cell.object->SetActive(false);
}

RecyclingList::Cell& RecyclingList::FreeCell(RectTransform& content) {
    const auto free = std::ranges::find(m_Cells, -1, &Cell::element);
    return free != m_Cells.end() ? *free : m_Cells.emplace_back(Cell{Instantiate(m_Cell.Get(), &content.Owner())});
}

void RecyclingList::Validate(Lint& lint) const {
    if (!GetComponent<ScrollView>())
        lint.Error(*this, "RecyclingList needs a scroll view on the same object");
    // LateUpdate does nothing without a cell, so only one that is set is checked. Its wanted
    // height sets the distance between rows.
    const auto* rect = m_Cell ? m_Cell->GetComponent<RectTransform>() : nullptr;
    if (m_Cell && (!rect || rect->WantedSize(AxisY) <= 0))
        lint.Error(*this, "the cell of a RecyclingList needs a height");
}

} // namespace Stonefray
