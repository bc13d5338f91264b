#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

/// Plays its object's tweens of an id once it has been created, or each time it is enabled. It waits for the end of
/// the frame, by when those tweens exist.
class TweenManager final : public Component {
public:
    void RunWithDelay(int frames, Callback<> onComplete) { StartRoutine(DelayedFrames(frames, std::move(onComplete))); }
    static Routine DelayedFrames(int numFrames, Callback<> onComplete);
    static Routine DelayedTime(float time, Callback<> onComplete);

    void Awake() override;
    void OnEnable() override;
    void Validate(Lint& lint) const override;

private:
    std::string m_PlayOnEnable, m_PlayOnAwake;

    DESCRIBE(TweenManager, Component, m_PlayOnEnable, m_PlayOnAwake);
};

} // namespace Stonefray
