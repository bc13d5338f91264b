/*
 * Runs the opening of a match off the simulation clock: GameIntro switches the intro and HUD
 * objects and zooms the camera, while IntroCountdown shows the seconds left. Both remember the
 * previous tick's value to notice a change.
 */
#include "battle/sim/features/GameIntro.h"

#include "battle/sim/Simulation.h"
#include "battle/sim/look/Cue.h"
#include "battle/sim/look/Look.h"
#include "engine/animation/Animator.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {
namespace {

void Trigger(Animator* animator, std::string_view trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

} // namespace

void GameIntro::Init(Simulation& sim) {
    DeactivateSceneObject(IntroObject);
    DeactivateSceneObject(HUDObject);
}

void GameIntro::SimUpdate(const SimulationTick& tick) {
    const Fixed64 now = tick.m_Simulation->SimClock();
    const Fixed64 before = std::exchange(m_prevTime, now);
    // True only on the first tick past the time: for a time of 2, the tick from 1.5 to 2 does not
    // count, and the one from 2 to 2.5 does.
    const auto crossed = [&](Fixed64 time) { return before <= time && now > time; };

    if (crossed(StartTime)) {
        ActivateSceneObject(IntroObject);
        Trigger(IntroAnimator, "intro");
    }
    if (crossed(HUDAppearTime) && HUDObject) {
        ActivateSceneObject(HUDObject);
        Trigger(HUDObject->GetComponentInChildren<Animator>(), "game_start");
    }
    if (crossed(EndTime))
        Trigger(IntroAnimator, "outro");
    // The zoom is measured from EndTime: with a CameraDollyTime of 2, one second past it gives
    // 0.5, half way to EndSize.
    if (TargetCamera)
        TellLook(TargetCamera,
                 {LookEvent::Kind::Zoom, Lerp(StartSize, EndSize, (now - EndTime).ToFloat() / CameraDollyTime)});
    if (crossed(ObjectDisableTime))
        DeactivateSceneObject(IntroObject);
}

void IntroCountdown::SimUpdate(const SimulationTick& tick) {
    const Fixed64 now = tick.m_Simulation->SimClock();
    const bool visible = now >= StartTime && now < EndTime;
    ActivateSceneObject(RootUI, visible);
    if (!visible)
        return;
    // Rounded down: 2.4 seconds left gives 2, and the whole last second gives 0, which Show takes
    // as the start signal.
    const int number = FloorToInt((EndTime - now).ToFloat());
    if (std::exchange(m_prevShowTime, number) != number)
        Show(number, !tick.m_IsCatchingUp);
}

void IntroCountdown::Begin() {
    DeactivateSceneObject(RootUI);
}

void IntroCountdown::Show(int number, bool withSound) {
    // While catching up only the sound is left out; text and animation still follow the clock.
    if (withSound)
        PlayCue(number > 0 ? NumberSound : StartSound);
    if (NumberText)
        TellLook(NumberText, {LookEvent::Kind::Countdown, static_cast<float>(number)});
    Trigger(Animator, number > 0 ? "number_pop_in" : "fight_and_dismiss");
}

} // namespace Stonefray
