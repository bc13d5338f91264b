/*
 * Ties a health bar to the actor it hangs under. An Attached look event makes it find the parent's
 * health, team and card, subscribe to their changes and show their present values at once. From
 * then on events drive the bar, and Update only fades the white flash.
 */
#include "battle/view/actors/ActorHealthBar.h"

#include "battle/sim/CardDetailsComponent.h"
#include "battle/units/combat/HealthComponent.h"
#include "battle/units/combat/TeamComponent.h"
#include "engine/ui/Graphic.h"
#include "foundation/SceneObjects.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void ActorHealthBar::Awake() {
    Hide();
    SetColour(WhiteFlashGraphic.Get(), Color::Clear());
}

void ActorHealthBar::Update() {
    if (m_WhiteFlashTime <= 0 || !WhiteFlashGraphic)
        return;
    m_WhiteFlashTime -= Time::Delta();
    // With a total of 0.25 seconds, 0.15 left gives an alpha of 0.6. The last step may go below 0,
    // and the clamp then leaves the flash fully clear.
    WhiteFlashGraphic->SetColour(Color::White().WithAlpha(Clamp01(m_WhiteFlashTime / TotalWhiteFlashTime)));
}

void ActorHealthBar::Attach(GameObject& toSceneObject, float withVerticalOffset) {
    Health = toSceneObject.GetComponent<HealthComponent>();
    Team = toSceneObject.GetComponent<TeamComponent>();
    if (Health) {
        Health->OnHealthChanged.Add(this, &ActorHealthBar::OnHealthChanged);
        Health->OnDamaged.Add(this, [this](auto&&...) {
            OnHealthChanged();
            m_WhiteFlashTime = TotalWhiteFlashTime;
        });
        // The events report only later changes, so the present health is shown by hand.
        OnHealthChanged();
    }
    if (Team) {
        Team->OnTeamChanged.Add(this, &ActorHealthBar::OnTeamChanged);
        OnTeamChanged();
    }
    if (const auto* card = toSceneObject.GetComponent<CardDetailsComponent>(); card && card->m_Card)
        ShowLevel(card->Level());
    Owner().SetLocalPosition({0, withVerticalOffset, 0});
}

void ActorHealthBar::OnLook(const LookEvent& event) {
    // For this event the value is the bar's height above its parent.
    if (event.kind == LookEvent::Kind::Attached && Owner().Parent())
        Attach(*Owner().Parent(), event.value);
    else if (event.kind == LookEvent::Kind::Scored)
        DeactivateSceneObject(this);
    else
        HealthBarDisplay::OnLook(event);
}

void ActorHealthBar::OnHealthChanged() {
    ShowHealth(*Health);
}

void ActorHealthBar::OnTeamChanged() {
    ShowSide(Team->IsLocalPlayer());
    // The two sides face each other, so this turns both bars the same way.
    Owner().SetLocalEuler({0, Team->IsLocalPlayer() ? 0 : 180, 0});
}

} // namespace Stonefray
