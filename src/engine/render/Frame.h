#pragma once

#include "engine/render/FrameCounts.h"
#include "engine/render/RenderPass.h"

namespace Stonefray {

/// All the triangles of one frame: cameras' pictures first, then the cameras on the screen, then the overlay.
/// Building one needs no display, which lets tests and benchmarks count and time everything but the driver's work.
class Frame {
public:
    /// Replaces the passes with the game as it stands.
    void Build();

    std::span<const RenderPass> Passes() const { return m_Passes; }
    FrameCounts Counts() const;

private:
    std::vector<RenderPass> m_Passes;
};

} // namespace Stonefray
