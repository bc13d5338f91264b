#pragma once

#include "battle/sim/look/Look.h"

namespace Stonefray {

class LineRenderer;

/// Draws one bolt, from where it is made to where it is told that it reaches.
class LightningTrail : public Look {
public:
    void OnLook(const LookEvent& event) override;
    void InitTrail(Vector3 startPosition, Vector3 endPosition);

private:
    Ref<LineRenderer> Renderer;
    /// Both ends are raised to at least this height, so that the bolt runs from body to body.
    float m_Height = 0;

    DESCRIBE(LightningTrail, Look, Renderer, m_Height);
};

} // namespace Stonefray
