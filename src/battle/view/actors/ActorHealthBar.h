#pragma once

#include "battle/view/actors/HealthBarDisplay.h"

namespace Stonefray {

class Graphic;
class TeamComponent;

/// The health bar over a unit or a tower. It follows their events, and flashes white at each hit.
class ActorHealthBar : public HealthBarDisplay {
public:
    void Awake() override;
    void Update() override;

    void Attach(GameObject& toSceneObject, float withVerticalOffset);
    /// Attaches itself to its parent when told to, and hides when its actor scores.
    void OnLook(const LookEvent& event) override;

private:
    void OnHealthChanged();
    void OnTeamChanged();

    Ref<Graphic> WhiteFlashGraphic;
    float TotalWhiteFlashTime = 0.25f;

    Ref<HealthComponent> Health;
    Ref<TeamComponent> Team;
    float m_WhiteFlashTime = 0;

    DESCRIBE(ActorHealthBar, HealthBarDisplay, WhiteFlashGraphic, TotalWhiteFlashTime);
};

} // namespace Stonefray
