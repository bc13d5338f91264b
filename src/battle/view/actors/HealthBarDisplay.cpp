#include "battle/view/actors/HealthBarDisplay.h"

#include "battle/units/combat/HealthComponent.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void HealthBarDisplay::ShowLevel(int level) {
    SetRawText(m_CardLevelText, Format("{0:N0}", level));
}

void HealthBarDisplay::OnLook(const LookEvent& event) {
    if (event.kind == LookEvent::Kind::Level)
        ShowLevel(RoundToInt(event.value));
}

void HealthBarDisplay::Hide() {
    // Woken now, while their owner is being made, so that the first hit only has to show them: they are switched
    // off first, as they may be on but not yet awake.
    const std::array parts{m_HealthBarRoot, m_NumberRoot};
    ActivateSceneObjects(parts, false);
    ActivateSceneObjects(parts, true);
    DeactivateSceneObject(m_HealthBarRoot);
    DeactivateSceneObject(m_NumberRoot);
}

void HealthBarDisplay::ShowHealth(const HealthComponent& health) {
    ShowBar(health.IsAlive() && health.HitPoints != health.MaxHitPoints);
    ShowBadge(health.IsAlive());
    SetBarScale(InverseLerp(0, health.MaxHitPoints.ToFloat(), health.HitPoints.ToFloat()));
}

void HealthBarDisplay::ShowBar(bool show) {
    ActivateSceneObject(m_HealthBarRoot, show);
}

void HealthBarDisplay::ShowBadge(bool show) {
    ActivateSceneObject(m_NumberRoot, show);
}

void HealthBarDisplay::SetBarScale(float scale) {
    if (m_Bar)
        m_Bar->Owner().SetLocalScale({scale, 1, 1});
}

void HealthBarDisplay::ShowSide(bool isLocalPlayer) {
    SetSprite(m_BarImage, isLocalPlayer ? m_BluePlayerBar : m_RedPlayerBar);
    SetSprite(m_NumberBackingImage, isLocalPlayer ? m_BluePlayerNumberBacking : m_RedPlayerNumberBacking);
}

} // namespace Stonefray
