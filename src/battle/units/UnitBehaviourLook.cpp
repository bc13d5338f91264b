// What a unit looks and sounds like. Nothing here may change the simulated world.

#include "battle/sim/GameManager.h"
#include "battle/sim/look/Cue.h"
#include "battle/sim/look/Look.h"
#include "battle/units/Effects.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/UnitControl.h"
#include "engine/animation/Animator.h"
#include "foundation/MathFixed.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {

void UnitBehaviour::Update() {
    const GameManager* game = GameManager::Instance();
    if (!game || !Unit)
        return;
    const bool isMarching = m_State == UnitState::March;
    if (m_Animator) {
        // Matches the stride to the ground covered: a move speed of 2.5 over a default of 1.25
        // plays at 2. A default of 0 would divide by zero, so it gives 0.
        const float stride = m_DefaultAnimSpeed == 0 ? 0 : m_CurrentMoveSpeed.ToFloat() / m_DefaultAnimSpeed;
        const float speed = m_State == UnitState::Frozen ? 0 : isMarching ? stride : m_DefaultAnimSpeed;
        m_Animator->SetSpeed(speed * game->SimTimeScale());
    }
}

// Can run again whenever the model is replaced. The old animator is dropped first, and the current
// trigger is set on the new one so that it takes up the same animation. Before the team is known,
// turning and painting are left out.
void UnitBehaviour::SetModelSceneObject(GameObject* model) {
    m_ModelSceneObject = model;
    m_Animator = nullptr;
    if (model) {
        m_Animator = model->GetComponentInChildren<Animator>();
        m_OriginalModelScale = model->LocalScale();
    }
    if (m_Animator) {
        m_DefaultAnimSpeed = m_Animator->Speed();
        m_Animator->SetTrigger(m_CurrentAnimTrigger);
    }
    if (Team) {
        SetRotationForPlayerIndex(Team->OwnerPlayerIndex());
        PaintModel();
    }
}

void UnitBehaviour::TriggerAnimation(std::string_view trigger) {
    if (m_Animator) {
        // Clears the previous trigger, so that one still waiting can't fire after the new one.
        m_Animator->ResetTrigger(m_CurrentAnimTrigger);
        m_Animator->SetTrigger(trigger);
    }
    // Remembered even without an animator, for SetModelSceneObject to set on a later model.
    m_CurrentAnimTrigger = trigger;
}

void UnitBehaviour::SetRotationForPlayerIndex(int playerIndex) {
    Owner().SetRotation(Effects::FacingOf(playerIndex));
    const float tilt = UnitControl::Instance()->m_TiltUnitsAmount;
    // The owner's facing depends on its side, so the tilt changes sign with it: an amount of 10
    // gives the local player's models 10 and the others -10.
    if (m_ModelSceneObject)
        m_ModelSceneObject->SetLocalEuler({playerIndex == GameManager::s_LocalPlayerIndex ? tilt : -tilt, 0, 0});
}

Color UnitBehaviour::HurtColour() const {
    const UnitControl& control = *UnitControl::Instance();
    return Team->IsLocalPlayer() ? control.m_LocalPlayerHurtFlashColour : control.m_RemotePlayerHurtFlashColour;
}

void UnitBehaviour::PlaySound(Cue* cue) const {
    PlayCue(cue, Position().ToVector3());
}

// Turns time left into progress: with 0.125 left of 0.5 seconds, 1 - 0.25 = 0.75. The clamp keeps
// progress within 0 to 1 when the time left runs outside the drop-in.
void UnitBehaviour::PoseForDropIn(Fixed64 timeLeft) {
    if (m_ModelSceneObject)
        UnitControl::Instance()->PoseForDropIn(*m_ModelSceneObject, m_OriginalModelScale,
                                               1 - MathFixed::Clamp01(timeLeft / m_SpawnAnimTime).ToFloat());
}

void UnitBehaviour::ShowScore() {
    UnitControl::Instance()->ShowWallHit(Position().ToVector3(), Team->IsLocalPlayer());
    DeactivateSceneObject(m_ModelSceneObject.Get());
    TellLooks(Owner(), {LookEvent::Kind::Scored});
}

void UnitBehaviour::HurtFlash() {
    constexpr Fixed64 FlashSeconds = Fixed64(15) / 100;
    // The exchange restarts the timer at 0.15 seconds and returns the old value. A blow during a
    // flash only prolongs it, since the model already wears the flash colour.
    if (std::exchange(m_HurtFlashTimer, FlashSeconds) <= 0)
        PaintModel();
}

void UnitBehaviour::UpdateHurtFlash(const SimulationTick& tick) {
    // Repaints once, on the step where the timer runs out: with steps of 0.1, 0.15 falls to 0.05
    // and then below 0. After that the first test fails and the timer stays put.
    if (m_HurtFlashTimer > 0 && (m_HurtFlashTimer -= tick.m_FixedDeltaTime) <= 0)
        PaintModel();
}

void UnitBehaviour::SetBaseColour(Color colour) {
    m_BaseColour = colour;
    PaintModel();
}

UnitBehaviour::Paint UnitBehaviour::CurrentPaint() const {
    const UnitControl& control = *UnitControl::Instance();
    return {.team = Team->IsLocalPlayer() ? control.m_LocalPlayerColour : control.m_RemotePlayerColour,
            .base = m_BaseColour,
            .flash = m_HurtFlashTimer > 0 ? HurtColour() : Color::Clear()};
}

void UnitBehaviour::PaintModel() {
    // The event carries no colours; CurrentPaint supplies them. Change the base colour or flash
    // timer before calling this, as the callers here do.
    TellLook(m_Look, {LookEvent::Kind::Painted});
}

void UnitBehaviour::StopRunSound() {
    StopCue(m_RunSoundContext);
}

} // namespace Stonefray
