/*
 * Callers add to a count during the frame, and a count of at least one refills a delay. LateUpdate
 * uses up the delay, moves the volume towards full or silent, and clears the count for the next
 * frame. The loop's handle is held apart from the controller, whose end turns the volume to zero
 * without stopping the sound.
 */
#include "battle/view/effects/HealRadiusSoundController.h"

#include "audio/SoundCue.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Scenes.h"

namespace Stonefray {
namespace {

/// It plays on from one battle to the next; only its volume changes.
SoundHandle& SoundLoop() {
    struct Shared {
        SoundHandle loop;
    };
    return EngineLocal<Shared>().loop;
}

} // namespace

HealRadiusSoundController& HealRadiusSoundController::Shared(Cue* loop) {
    struct Current {
        Ref<HealRadiusSoundController> controller;
    };
    Ref<HealRadiusSoundController>& controller = EngineLocal<Current>().controller;
    // A controller already in the scene is preferred to a new one, and keeps its own sound: `loop`
    // is used only for one created here.
    if (!controller)
        controller = Scenes::Find<HealRadiusSoundController>();
    if (!controller) {
        controller = GameObject::Create("HealRadiusSoundController")->AddComponent<HealRadiusSoundController>();
        controller->LoopingSound = loop;
    }
    return *controller;
}

void HealRadiusSoundController::SetHealingCount(int count) {
    CurrentHealingCount += count;
    // LateUpdate lowers the delay before testing it, so a refill to 5 holds the target at full
    // volume for four frames.
    if (CurrentHealingCount >= 1)
        m_offDelay = SoundOffDelayFrames;
}

void HealRadiusSoundController::LateUpdate() {
    m_offDelay = std::max(m_offDelay - 1, 0);
    // Each step covers a share of the distance that is left, about 0.07 at 60 frames a second, so
    // the change slows as it nears its target.
    m_currentVolume = Lerp(m_currentVolume, m_offDelay > 0 ? 1.0f : 0.0f, Time::Delta() / FadeTimeSeconds);
    CurrentHealingCount = 0;

    SoundHandle& loop = SoundLoop();
    // This also starts the sound again if it has ended, or if an earlier attempt gave none.
    if (!loop || !loop->IsPlaying())
        loop = PlaySound(dynamic_cast<ISound*>(LoopingSound.Get()));
    // There is still none while sound is muted.
    if (loop)
        loop->UpdateVolumePercentage(m_currentVolume);
}

void HealRadiusSoundController::OnDestroy() {
    if (SoundLoop())
        SoundLoop()->UpdateVolumePercentage(0);
}

} // namespace Stonefray
