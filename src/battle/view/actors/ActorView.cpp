/*
 * Shows an actor's model in step with simulation ticks. The owner hands over the model through
 * SetModelSceneObject and then starts the drop-in with RunSpawnAnimation, while SimUpdate runs
 * down the flash and drop-in timers. Facing, tilt and colour follow the team through FollowTeam,
 * which is called again when the team changes.
 */
#include "battle/view/actors/ActorView.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/Effects.h"
#include "battle/units/UnitControl.h"
#include "battle/units/combat/HealthComponent.h"
#include "battle/units/combat/TeamComponent.h"
#include "engine/animation/Animator.h"
#include "engine/render/models/ModelRenderer.h"
#include "foundation/MathFixed.h"

namespace Stonefray {

void ActorView::SimAwake() {
    Team = GetComponentInChildren<TeamComponent>();
    if (Team)
        Team->OnTeamChanged.Add(this, &ActorView::FollowTeam);
    if (auto* health = GetComponentInChildren<HealthComponent>())
        health->OnDamaged.Add(this, [this](auto&&...) { HurtFlash(); });
    if (!SpawnSound)
        SpawnSound = UnitControl::Instance()->m_DefaultActivateSound;
}

void ActorView::SimUpdate(const SimulationTick& tick) {
    // The flash is cleared once, on the tick in which the timer runs out.
    if (m_HurtFlashTimer > 0 && (m_HurtFlashTimer -= tick.m_FixedDeltaTime) <= 0)
        ModelRenderer::SetAll(Owner(), &ModelRenderer::m_Flash, Color::Clear());
    UpdateSpawningState(tick.m_FixedDeltaTime);
}

void ActorView::SetModelSceneObject(GameObject* model) {
    m_ModelSceneObject = model;
    Animator = model ? model->GetComponentInChildren<Stonefray::Animator>() : nullptr;
    // Kept before any drop-in pose, because PoseForDropIn is given this scale at every step.
    m_OriginalModelScale = model ? model->LocalScale() : Vector3(1);
    SetAnimState("Idle");
    // Does nothing while Team is still unset; SimStart calls it again, so the model may arrive
    // before SimAwake has run.
    FollowTeam();
}

void ActorView::SetRotationForPlayerIndex(int ownerPlayerIndex) {
    if (!m_ModelSceneObject)
        return;
    // The holder carries the facing and the model inside it carries the tilt, so neither rotation
    // overwrites the other.
    if (GameObject* holder = m_ModelSceneObject->Parent())
        holder->SetRotation(Effects::FacingOf(ApplyUnitRotation ? ownerPlayerIndex : 0));
    const UnitControl& control = *UnitControl::Instance();
    const bool isLocal = ownerPlayerIndex == GameManager::s_LocalPlayerIndex;
    const float tilt = ApplyUnitTilt ? control.m_TiltUnitsAmount : 0;
    // The two sides face each other, so opposite signs make both models lean the same way on the
    // board.
    m_ModelSceneObject->SetLocalEuler({isLocal ? tilt : -tilt, 0, 0});
    ModelRenderer::SetAll(*m_ModelSceneObject, &ModelRenderer::m_TeamColor,
                          isLocal ? control.m_LocalPlayerColour : control.m_RemotePlayerColour);
}

void ActorView::SetAnimState(std::string_view stateName) {
    if (Animator)
        Animator->SetTrigger(stateName);
}

void ActorView::RunSpawnAnimation(Fixed64 seconds) {
    m_TotalSpawnAnimTime = seconds;
    m_SpawnAnimTimer = seconds;
    SetAnimState("Idle");
    // Zero elapsed time puts the model in its first pose now instead of at the next tick.
    UpdateSpawningState(0);
    PlayCue(SpawnSound, Owner().Position());
    UnitControl::Instance()->ShowSpawnEffect(Owner().Position(), Team && Team->IsLocalPlayer());
}

void ActorView::HurtFlash() {
    constexpr Fixed64 FlashSeconds = Fixed64(15) / 100;
    ModelRenderer::SetAll(Owner(), &ModelRenderer::m_Flash, HurtColour());
    // A further hit during the flash starts the 0.15 seconds again.
    m_HurtFlashTimer = FlashSeconds;
}

Color ActorView::HurtColour() const {
    if (!Team)
        return Color::White();
    const UnitControl& control = *UnitControl::Instance();
    return Team->IsLocalPlayer() ? control.m_LocalPlayerHurtFlashColour : control.m_RemotePlayerHurtFlashColour;
}

void ActorView::SetMeshColour(Color colour) {
    ModelRenderer::SetAll(Owner(), &Renderer::m_Color, colour);
}

void ActorView::ViewAsPreview() {
    ModelRenderer::SetAll(Owner(), &Renderer::m_Desaturate, 1);
}

void ActorView::FollowTeam() {
    if (Team)
        SetRotationForPlayerIndex(Team->OwnerPlayerIndex());
}

void ActorView::UpdateSpawningState(Fixed64 elapsed) {
    // This also covers a drop-in of 0 seconds, which would otherwise divide by zero below.
    if (m_SpawnAnimTimer <= 0)
        return;
    m_SpawnAnimTimer -= elapsed;
    // With 0.1 of 0.5 seconds left, progress is 0.8. The final step may take the timer below 0,
    // and the clamp then makes progress exactly 1, so the model ends in its finished pose.
    const float progress = 1 - MathFixed::Clamp01(m_SpawnAnimTimer / m_TotalSpawnAnimTime).ToFloat();
    if (m_ModelSceneObject)
        UnitControl::Instance()->PoseForDropIn(*m_ModelSceneObject, m_OriginalModelScale, progress);
}

} // namespace Stonefray
