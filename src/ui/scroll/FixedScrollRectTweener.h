#pragma once

#include "ui/scroll/FixedScrollRect.h"

namespace Stonefray {

/// Eases the FixedScrollRect on its object to a normalised position. A drag cancels the ease, unless the view is set
/// to be locked while it moves.
class FixedScrollRectTweener final : public Component, public IDragHandler {
public:
    /// For users that may run before its Awake.
    void Init();

    /// Without a duration it moves at `moveSpeed`.
    void Scroll(Vector2 normalizedPos, std::optional<float> duration = {});
    void ScrollHorizontal(float normalizedX, std::optional<float> duration = {});
    void ScrollVertical(float normalizedY, std::optional<float> duration = {});
    void StopScroll();

    Vector2 GetCurrentPos() const { return scrollRect->NormalizedPosition(); }
    float GetScrollDuration(Vector2 target) const;

    void Awake() override { Init(); }
    void OnDisable() override { StopScroll(); }
    void OnDrag(const PointerEvent& event) override;
    void Validate(Lint& lint) const override;

private:
    Routine DoMove(Vector2 startPos, Vector2 targetPos, float duration);
    Vector2 DeNormalize(Vector2 position) const { return scrollRect->Content()->Size() * position; }
    void LockScrollability();
    void RestoreScrollability();

    /// Content units a second.
    float moveSpeed = 5000;
    bool disableDragWhileTweening = false;

    Ref<FixedScrollRect> scrollRect;
    bool wasHorizontal = false;
    bool wasVertical = false;

    DESCRIBE(FixedScrollRectTweener, Component, moveSpeed, disableDragWhileTweening, StopScroll);
};

} // namespace Stonefray
