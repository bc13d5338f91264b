#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class Cue;

/// One humming loop for all healing blocks, which swells while any of them is healing.
class HealRadiusSoundController : public Component {
public:
    /// Bridges the rendered frames between two simulated ones.
    static constexpr int SoundOffDelayFrames = 5;

    Ref<Cue> LoopingSound;
    int CurrentHealingCount = 0;
    float FadeTimeSeconds = 0.25f;

    /// The one of the running battle, made to play `loop` if there is none yet.
    static HealRadiusSoundController& Shared(Cue* loop);

    /// Adds to this frame's count.
    void SetHealingCount(int count);

    void LateUpdate() override;
    void OnDestroy() override;

private:
    int m_offDelay = 0;
    float m_currentVolume = 0;

    DESCRIBE(HealRadiusSoundController, Component, LoopingSound, FadeTimeSeconds);
};

} // namespace Stonefray
