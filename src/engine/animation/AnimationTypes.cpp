/*
 * Registers the animation types and, on the threads that the engine hooks, adds the updates of
 * tweens and animators to its animate event, tweens first.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Types.h"

namespace Stonefray {

void RegisterAnimationTypes() {
    RegisterTypes<AnimationSet, Animator, Timeline, TimelineTrack, TweenAnimation>();
    Engine::HookEveryThread([] {
        Engine::OnAnimate.Add(&Tweens::AdvanceAll);
        Engine::OnAnimate.Add(&Animator::AdvanceAll);
    });
}

} // namespace Stonefray
