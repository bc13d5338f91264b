#pragma once

#include "audio/SoundCue.h"
#include "audio/SoundTrigger.h"

namespace Stonefray {

class SoundCueTrigger : public SoundTrigger {
public:
    /// Stops only the latest play.
    void Stop() override;

private:
    Component* FindRoutineRunner() const override;
    void PlayInternal() override;

    Ref<SoundCue> m_sound;
    SoundHandle m_playbackContext;

    DESCRIBE(SoundCueTrigger, SoundTrigger, m_sound);
};

/// Lets the events of clips and tweens play any cue: `PlaySound(Audio/Rewards/Coin)`.
class AnimSound : public Component {
public:
    void PlaySound(SoundCue* cue) const;

    DESCRIBE(AnimSound, Component, PlaySound);
};

/// For an object whose clips switch on children that carry sound triggers: switches them off again when it is
/// disabled, so that they stay quiet on its return.
class AnimAudioResetter : public Component {
public:
    void OnDisable() override;

    DESCRIBE(AnimAudioResetter, Component);
};

} // namespace Stonefray
