#include "battle/view/actors/HealthBarDisplay.h"

#include "battle/units/combat/HealthComponent.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "foundation/Widgets.h"

namespace Stonefray {

void HealthBarDisplay::ShowLevel(int level) {
    SetRawText(m_CardLevelText, Format("{0:N0}", level));
}

void HealthBarDisplay::Hide() {
    DeactivateSceneObject(m_HealthBarRoot);
    DeactivateSceneObject(m_NumberRoot);
}

void HealthBarDisplay::ShowHealth(const HealthComponent& health) {
    ActivateSceneObject(m_HealthBarRoot, health.IsAlive() && health.HitPoints != health.MaxHitPoints);
    ActivateSceneObject(m_NumberRoot, health.IsAlive());
    if (m_Bar)
        m_Bar->Owner().SetLocalScale({InverseLerp(0, health.MaxHitPoints.ToFloat(), health.HitPoints.ToFloat()), 1, 1});
}

void HealthBarDisplay::ShowSide(bool isLocalPlayer) {
    SetSprite(m_BarImage, isLocalPlayer ? m_BluePlayerBar : m_RedPlayerBar);
    SetSprite(m_NumberBackingImage, isLocalPlayer ? m_BluePlayerNumberBacking : m_RedPlayerNumberBacking);
}

} // namespace Stonefray
