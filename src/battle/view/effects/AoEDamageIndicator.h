#pragma once

#include "battle/sim/look/Look.h"

namespace Stonefray {

class SpriteRenderer;

/// Marks the cells that an area attack has hit, and fades within a second.
class AoEDamageIndicator : public Look {
public:
    void Spawn(Vector3 worldPos, int width, int depth);
    void OnLook(const LookEvent& event) override;
    void Update() override;

private:
    Ref<SpriteRenderer> MarkerSprite;

    DESCRIBE(AoEDamageIndicator, Look, MarkerSprite);
};

} // namespace Stonefray
