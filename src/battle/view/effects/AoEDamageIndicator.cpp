/*
 * An Area look places the marker at its owner's position and sizes the sprite from the event's
 * grid. Update lowers the alpha by one a second, stopping at zero, and the object itself is
 * destroyed after three seconds.
 */
#include "battle/view/effects/AoEDamageIndicator.h"

#include "engine/render/sprites/SpriteRenderer.h"

namespace Stonefray {

void AoEDamageIndicator::OnLook(const LookEvent& event) {
    if (event.kind == LookEvent::Kind::Area)
        Spawn(Owner().Position(), event.grid.x, event.grid.y);
}

void AoEDamageIndicator::Spawn(Vector3 worldPos, int width, int depth) {
    constexpr float LifetimeSeconds = 3;
    Destroy(&Owner(), LifetimeSeconds);
    Owner().SetPosition(worldPos);
    if (MarkerSprite)
        MarkerSprite->m_Size = Vector2(width, depth);
}

void AoEDamageIndicator::Update() {
    if (MarkerSprite)
        MarkerSprite->SetAlpha(std::max(0.0f, MarkerSprite->GetAlpha() - Time::Delta()));
}

} // namespace Stonefray
