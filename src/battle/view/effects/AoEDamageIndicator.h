#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class SpriteRenderer;

/// Marks the cells that an area attack has hit, and fades within a second.
class AoEDamageIndicator : public Component {
public:
    void Spawn(Vector3 worldPos, int width, int depth);
    void Update() override;

private:
    Ref<SpriteRenderer> MarkerSprite;

    DESCRIBE(AoEDamageIndicator, Component, MarkerSprite);
};

} // namespace Stonefray
