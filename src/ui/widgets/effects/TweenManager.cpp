/*
 * Starts tweens by id through a routine that waits one frame end and then calls back. Creation
 * plays its id, while enabling restarts its own, so that the tween runs from the start each time.
 * An empty id turns either off.
 */
#include "ui/widgets/effects/TweenManager.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/animation/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lint.h"

namespace Stonefray {

Routine TweenManager::DelayedFrames(int numFrames, Callback<> onComplete) {
    // A count of 0 or less skips the waiting, and the callback runs without a pause.
    for (int frame = 0; frame < numFrames; ++frame)
        co_await EndOfFrame();
    onComplete();
}

Routine TweenManager::DelayedTime(float time, Callback<> onComplete) {
    co_await Seconds(time);
    onComplete();
}

void TweenManager::Awake() {
    if (!m_PlayOnAwake.empty())
        RunWithDelay(1, {this, [this] { Tweens::Play(Owner(), m_PlayOnAwake); }});
}

void TweenManager::OnEnable() {
    if (!m_PlayOnEnable.empty())
        RunWithDelay(1, {this, [this] { Tweens::Restart(Owner(), m_PlayOnEnable); }});
}

// Without a tween component on the object, each id that is set is reported.
void TweenManager::Validate(Lint& lint) const {
    const auto* animation = GetComponent<TweenAnimation>();
    for (const std::string& id : {m_PlayOnAwake, m_PlayOnEnable})
        if (!id.empty() && !(animation && animation->Has(id)))
            lint.Error(*this, fmt::format("its object has no tween '{}'", id));
}

} // namespace Stonefray
