/*
 * Each frame, what the unit reports is compared with the values last written, and the inherited
 * display methods are called just for those that differ. The unit is found when an Attached look
 * arrives; until then Update returns at once. A Level look writes to the display directly, outside
 * that comparison.
 */
#include "battle/view/actors/UnitHealthBar.h"

#include "foundation/SceneObjects.h"

namespace Stonefray {

// The two remembered flags begin as false, so the display has to begin hidden for Update's
// comparisons to hold.
void UnitHealthBar::Start() {
    Hide();
}

void UnitHealthBar::Update() {
    if (!m_Unit || !m_Unit->Health)
        return;
    const HealthComponent& health = *m_Unit->Health;
    // A living unit at 300 of 300 hit points shows no bar, and at 299 it does.
    if (const bool showBar = health.IsAlive() && health.HitPoints != health.MaxHitPoints;
        showBar != m_IsShowingHealthBar) {
        ShowBar(showBar);
        m_IsShowingHealthBar = showBar;
    }
    // With 150 of 600 hit points the scale is 0.25. The remembered scale begins at -1, outside the
    // range, so the first pass writes it.
    if (const float scale = InverseLerp(0, health.MaxHitPoints.ToFloat(), health.HitPoints.ToFloat());
        scale != m_BarScale) {
        SetBarScale(scale);
        m_BarScale = scale;
    }
    if (const bool showLevel = health.IsAlive(); showLevel != m_IsShowingLevel) {
        ShowBadge(showLevel);
        m_IsShowingLevel = showLevel;
    }
    if (const int level = m_Unit->CardLevel(); level != m_ShowingLevel) {
        ShowLevel(level);
        m_ShowingLevel = level;
    }
    if (const int owner = m_Unit->Team ? m_Unit->Team->OwnerPlayerIndex() : -1; owner != m_Owner) {
        const bool isLocal = m_Unit->Team->IsLocalPlayer();
        ShowSide(isLocal);
        // The two sides face each other, so this turns both bars the same way.
        Owner().SetLocalEuler({0, isLocal ? 0.0f : 180.0f, 0});
        m_Owner = owner;
    }
}

void UnitHealthBar::OnLook(const LookEvent& event) {
    switch (event.kind) {
    case LookEvent::Kind::Attached:
        // A unit that is already known is kept, so a second Attached look only moves the bar.
        if (!m_Unit && Owner().Parent())
            m_Unit = Owner().Parent()->GetComponent<Unit>();
        Owner().SetLocalPosition({0, event.value, 0});
        break;
    case LookEvent::Kind::Level:
        // A disguise claims a level that its card does not have: it stands until the card's own level changes.
        ShowLevel(RoundToInt(event.value));
        // Storing the card's real level leaves Update with no difference to act on, so it does not
        // write over the claimed one.
        if (m_Unit)
            m_ShowingLevel = m_Unit->CardLevel();
        break;
    case LookEvent::Kind::Scored: DeactivateSceneObject(this); break;
    default: break;
    }
}

} // namespace Stonefray
