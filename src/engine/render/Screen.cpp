/*
 * Keeps the screen's size and safe area in one engine-local state that these functions share.
 */
#include "engine/render/Screen.h"

#include "engine/core/EngineLocal.h"

namespace Stonefray::Screen {
namespace {

struct ScreenState {
    Vector2Int size = DefaultSize;
    std::optional<Rect> safeArea;
};

} // namespace

Vector2Int Size() {
    return EngineLocal<ScreenState>().size;
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

Rect SafeArea() {
    const Vector2 size = Size();
    return EngineLocal<ScreenState>().safeArea.value_or(Rect{0, 0, size.x, size.y});
}

void SetSize(Vector2Int size) {
    // At least 1 by 1, since the overlay's projection divides by the size. Replacing the whole
    // state drops the safe area, so set that afterwards.
    EngineLocal<ScreenState>() = {glm::max(size, 1)};
}

void SetSafeArea(Rect area) {
    EngineLocal<ScreenState>().safeArea = area;
}

} // namespace Stonefray::Screen
