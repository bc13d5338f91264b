/*
 * Cuts an object's screen rectangle down to the part that can show, in one walk up to the root
 * that multiplies group alphas, applies masks and gives up at a disabled canvas.
 */
#include "engine/ui/Visibility.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace Stonefray {

std::optional<Rect> VisibleScreenRect(GameObject& object) {
    constexpr float FaintestAlpha = 0.05f;
    const Canvas* nearest = object.GetComponentInParent<Canvas>();
    if (!object.IsActive() || !nearest)
        return std::nullopt;

    Rect area = object.GetComponentInParent<RectTransform>()->ScreenRect();
    // Text in the world often has no box, only a place.
    if (!nearest->IsOverlay())
        area = Inset(area, {-1, -1, -1, -1});
    area = Intersection(area, RectBetween({0, 0}, Screen::Size()));

    float alpha = 1;
    bool inSameLayer = true;
    // Fades multiply along the walk: two groups at 0.2 leave 0.04, which is below the limit.
    for (const GameObject* node = &object; node; node = node->Parent()) {
        if (const auto* group = node->GetComponent<CanvasGroup>(); group && group->Enabled())
            alpha *= Clamp01(group->Alpha());
        if (const auto* mask = node->GetComponent<Mask>();
            mask && mask->Enabled() && inSameLayer && nearest->IsOverlay())
            area = Intersection(area, Placement::Of(node->LocalToWorld()).Bounds(mask->Area()));
        if (const auto* canvas = node->GetComponent<Canvas>()) {
            if (!canvas->Enabled())
                return std::nullopt;
            // Comes after the mask test, so a mask on a layer canvas's own object still cuts,
            // while masks above it do not.
            inSameLayer &= !canvas->IsLayer();
        }
    }
    return alpha >= FaintestAlpha && area.width > 0 && area.height > 0 ? std::optional(area) : std::nullopt;
}

} // namespace Stonefray
