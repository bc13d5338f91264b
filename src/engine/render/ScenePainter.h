#pragma once

#include "engine/render/DrawList.h"

namespace Stonefray {

class Renderer;
struct View;

/// Paints renderers in the order that blending needs.
class ScenePainter {
public:
    void Paint(const std::vector<Renderer*>& renderers, const View& view, DrawList& triangles);

private:
    struct Blended {
        int order;
        float depth;
        Renderer* renderer;
    };

    // Kept between calls only so that painting does not allocate.
    std::vector<Blended> m_Blended;
    DrawList m_Outlines;
};

} // namespace Stonefray
