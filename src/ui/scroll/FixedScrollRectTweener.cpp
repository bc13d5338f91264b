#include "ui/scroll/FixedScrollRectTweener.h"

#include "engine/core/Lint.h"

namespace Stonefray {
namespace {

/// Anything quicker would not be seen, and is a jump.
constexpr float ShortestEase = 0.05f;

Vector2 EaseVector(float currentTime, Vector2 startValue, Vector2 changeInValue, float duration) {
    return startValue + changeInValue * std::sin(currentTime / duration * glm::radians(90.0f));
}

} // namespace

void FixedScrollRectTweener::Init() {
    if (scrollRect)
        return;
    scrollRect = GetComponent<FixedScrollRect>();
    wasHorizontal = scrollRect->Horizontal();
    wasVertical = scrollRect->Vertical();
}

void FixedScrollRectTweener::Scroll(Vector2 normalizedPos, std::optional<float> duration) {
    StopScroll();
    const float seconds = duration ? *duration : GetScrollDuration(normalizedPos);
    // A hidden object runs no routine, and would stay locked.
    if (seconds < ShortestEase || !Owner().IsActive())
        return scrollRect->SetNormalizedPosition(normalizedPos);
    if (disableDragWhileTweening)
        LockScrollability();
    StartRoutine(DoMove(GetCurrentPos(), normalizedPos, seconds));
}

void FixedScrollRectTweener::ScrollHorizontal(float normalizedX, std::optional<float> duration) {
    Scroll({normalizedX, GetCurrentPos().y}, duration);
}

void FixedScrollRectTweener::ScrollVertical(float normalizedY, std::optional<float> duration) {
    Scroll({GetCurrentPos().x, normalizedY}, duration);
}

void FixedScrollRectTweener::StopScroll() {
    StopAllRoutines();
    if (disableDragWhileTweening && scrollRect)
        RestoreScrollability();
}

float FixedScrollRectTweener::GetScrollDuration(Vector2 target) const {
    return moveSpeed > 0 ? glm::distance(DeNormalize(GetCurrentPos()), DeNormalize(target)) / moveSpeed : 0;
}

Routine FixedScrollRectTweener::DoMove(Vector2 startPos, Vector2 targetPos, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        scrollRect->SetNormalizedPosition(EaseVector(elapsed, startPos, targetPos - startPos, duration));
        co_await NextFrame();
    }
    scrollRect->SetNormalizedPosition(targetPos);
    if (disableDragWhileTweening)
        RestoreScrollability();
}

void FixedScrollRectTweener::OnDrag(const PointerEvent& event) {
    if (!disableDragWhileTweening)
        StopScroll();
}

void FixedScrollRectTweener::LockScrollability() {
    scrollRect->SetHorizontal(false);
    scrollRect->SetVertical(false);
}

void FixedScrollRectTweener::RestoreScrollability() {
    scrollRect->SetHorizontal(wasHorizontal);
    scrollRect->SetVertical(wasVertical);
}

void FixedScrollRectTweener::Validate(Lint& lint) const {
    if (!GetComponent<FixedScrollRect>())
        lint.Error(*this, "FixedScrollRectTweener needs a FixedScrollRect on the same object");
}

} // namespace Stonefray
