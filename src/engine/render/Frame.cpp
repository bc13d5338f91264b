/*
 * Turns the active cameras and the overlay into a list of passes, in the order in which they are
 * to be drawn. Build fills one pass for each camera and a last one for the overlay, then makes
 * sure that the screen is cleared once before anything lands on it. Counts reads whatever the last
 * Build left.
 */
#include "engine/render/Frame.h"

#include "engine/core/ActiveList.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawHooks.h"
#include "engine/render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Stonefray {
namespace {

/// Shows wherever nothing is drawn.
constexpr Color Backdrop{0x26 / 255.0f, 0x2a / 255.0f, 0x56 / 255.0f};

void BuildOverlay(RenderPass& pass) {
    const Vector2 size = Screen::Size();
    // A pass is reused between frames and may have been a camera's, so its old target and clear
    // colour must go.
    pass.target = nullptr;
    pass.clear.reset();
    pass.worldToClip = glm::ortho(0.0f, size.x, 0.0f, size.y);
    // The overlay is flat, so whatever has been turned out of its plane must not be cut off for that.
    pass.worldToClip[2][2] = 0;
    pass.triangles.Clear();
    Guarded([&] { DrawHooks::Instance().OnDrawOverlay(pass.triangles); });
}

} // namespace

DrawHooks& DrawHooks::Instance() {
    return EngineLocal<DrawHooks>();
}

Lighting& Lighting::Current() {
    return EngineLocal<Lighting>();
}

void Frame::Build() {
    Atlas::Trim();
    std::vector<Ref<Camera>> cameras = ActiveList<Camera>::All();
    // False sorts before true, so cameras that draw pictures come first, then each group goes by
    // rising depth. Cameras of equal depth keep their order in the list.
    std::ranges::stable_sort(cameras, {},
                             [](Camera* camera) { return std::pair(!camera->DrawsPicture(), camera->m_Depth); });
    // Passes that remain keep their triangle lists, and with them the room those have already
    // grown.
    m_Passes.resize(cameras.size() + 1);
    for (std::size_t i = 0; i < cameras.size(); ++i)
        Guarded([&] { cameras[i]->BuildPass(m_Passes[i]); });
    BuildOverlay(m_Passes.back());

    // This finds a pass even without cameras, since the overlay's target is none. A clear colour
    // that the pass already has wins over the backdrop.
    RenderPass& firstOnScreen = *std::ranges::find_if(m_Passes, [](const RenderPass& pass) { return !pass.target; });
    firstOnScreen.clear = firstOnScreen.clear.value_or(Backdrop);
}

FrameCounts Frame::Counts() const {
    FrameCounts counts;
    for (const RenderPass& pass : m_Passes) {
        counts.drawCalls += static_cast<int>(pass.triangles.Batches().size());
        counts.triangles += static_cast<int>(pass.triangles.Indices().size() / 3);
    }
    return counts;
}

} // namespace Stonefray
