/*
 * Paints opaque renderers at once, in the order given, and holds the others back to be sorted.
 * Outlines gather in their own list, which goes in after the blended renderers below order 0 and
 * before the rest.
 */
#include "engine/render/ScenePainter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

#include <algorithm>

namespace Stonefray {

void ScenePainter::Paint(const std::vector<Renderer*>& renderers, const View& view, DrawList& triangles) {
    m_Blended.clear();
    m_Outlines.Clear();
    for (Renderer* renderer : renderers) {
        if (!renderer->Enabled())
            continue;
        // A depth that is not a number would break the sort, so such renderers are left out.
        if (renderer->IsOpaque())
            renderer->Paint(view, triangles, m_Outlines);
        else if (const float depth = view.DepthOf(renderer->Owner().Position()); std::isfinite(depth))
            m_Blended.push_back({renderer->m_SortingOrder, depth, renderer});
    }
    // Depths 5 and 9 become -5 and -9, so the farther one is painted first.
    std::ranges::stable_sort(m_Blended, {}, [](const Blended& item) { return std::pair(item.order, -item.depth); });

    auto next = m_Blended.begin();
    for (; next != m_Blended.end() && next->order < 0; ++next)
        next->renderer->Paint(view, triangles, triangles);
    triangles.Append(m_Outlines);
    for (; next != m_Blended.end(); ++next)
        next->renderer->Paint(view, triangles, triangles);
}

} // namespace Stonefray
