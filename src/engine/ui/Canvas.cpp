/*
 * Awake adds a canvas to the end of one shared list and fits it to the window. Layers filters and
 * sorts that list for drawing and hit testing, while FitAll refits the overlay roots when the
 * window size changes. List order breaks ties between equal sort orders, which BringToFront relies
 * on.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/EngineLocal.h"
#include "engine/render/DrawHooks.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasPainter.h"

#include <algorithm>

namespace Stonefray {
namespace {

struct AwakeCanvases {
    AwakeCanvases() {
        DrawHooks::Instance().OnDrawOverlay.Add(&CanvasPainter::DrawOverlay);
        DrawHooks::Instance().OnDrawWorld.Add(&CanvasPainter::DrawWorld);
    }

    std::vector<Ref<Canvas>> all;
};

} // namespace

float Canvas::ScaleFactor() {
    // At least one pixel a side, so a window of size zero cannot give a scale of 0, by which Fit
    // divides.
    const Vector2 ratio = Vector2(glm::max(Screen::Size(), 1)) / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

std::vector<Canvas*> Canvas::Layers() {
    std::vector<Canvas*> layers;
    for (Canvas* canvas : EngineLocal<AwakeCanvases>().all)
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsLayer())
            layers.push_back(canvas);
    std::ranges::stable_sort(layers, {}, &Canvas::SortOrder);
    return layers;
}

void Canvas::FitAll() {
    std::vector<Ref<Canvas>>& all = EngineLocal<AwakeCanvases>().all;
    std::erase_if(all, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : all)
        if (canvas->m_FittedTo != Vector2Int(0) && canvas->m_FittedTo != Screen::Size())
            canvas->Fit();
}

const Canvas& Canvas::RootCanvas() const {
    const GameObject* parent = Owner().Parent();
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>(Search::IncludeInactive) : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

void Canvas::Awake() {
    EngineLocal<AwakeCanvases>().all.emplace_back(this);
    Fit();
}

void Canvas::BringToFront() {
    std::vector<Ref<Canvas>>& all = EngineLocal<AwakeCanvases>().all;
    std::erase_if(all, [this](const Ref<Canvas>& canvas) { return canvas.Get() == this; });
    all.emplace_back(this);
}

void Canvas::Fit() {
    RectTransform& rect = Rectangle();
    if (&RootCanvas() != this || m_Mode != Mode::Overlay) {
        // A non-zero m_FittedTo marks a canvas that Fit has scaled. Only such a one is reset here,
        // so a world canvas that was never fitted keeps its own scale and rectangle.
        if (std::exchange(m_FittedTo, {0, 0}) != Vector2Int(0)) {
            Owner().SetLocalScale(Vector3(1));
            rect.FillParent();
        }
        return;
    }

    m_FittedTo = glm::max(Screen::Size(), 1);
    // A 1920 by 1080 window gives a scale of 1.125 and a height of 960 units; the width of about
    // 1707 is cut to 600 by default, a column of 675 pixels.
    Vector2 size = Vector2(m_FittedTo) / ScaleFactor();
    if (m_MaxWidth > 0)
        size.x = std::min(size.x, m_MaxWidth);
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect.SetPivot(Vector2(0.5f));
    rect.SetSize(size);
    rect.RefreshTree();
    Owner().SetLocalScale(Vector3(ScaleFactor()));
    Owner().SetPosition({Vector2(m_FittedTo) / 2.0f, 0});
}

} // namespace Stonefray
