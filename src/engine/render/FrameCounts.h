#pragma once

namespace Stonefray {

/// What a frame asks of the graphics driver.
struct FrameCounts {
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace Stonefray
