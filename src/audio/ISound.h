#pragma once

#include "audio/SoundPlaybackContext.h"
#include "battle/sim/look/Cue.h"
#include "engine/audio/AudioSource.h"
#include "foundation/random/Ranged.h"

namespace Stonefray {

/// Anything that can be played: one clip, or a cue that chooses among other sounds.
class ISound : public Cue {
public:
    struct SoundProperties {
        enum class ThrottleType { KillOldest, DoNotPlay };
        DESCRIBE_NESTED_ENUM(ThrottleType, KillOldest, DoNotPlay);

        /// For a nested cue: multiplies volume and pitch by the parent's, and takes its mixer group.
        void InheritProperties(const SoundProperties& parent);

        RangedFloat m_volume{1, 1};
        RangedFloat m_pitch{1, 1};
        /// Given to the source: see `AudioSource::Priority`.
        int m_priority = AudioSource::DefaultPriority;
        float m_spatialBlend = 0;
        float m_stereoPan = 0;
        Ref<AudioMixerGroup> m_audioMixerGroup;
        /// How far a positional sound's pitch follows its speed towards or away from the listener.
        float m_dopplerLevel = 1;
        float m_spread = 0;
        AudioRolloff m_volumeRolloff = AudioRolloff::Logarithmic;
        float m_minDistance = 1;
        float m_maxDistance = 500;

        // Only a cue's own record uses these; they are not handed down.
        float m_minRepeatTime = 0.1f;
        float m_fadeInTime = 0;
        float m_fadeOutTime = 0;
        /// The most instances that may sound at once; 0 for any number.
        int m_throttle = 0;
        ThrottleType m_throttleType = ThrottleType::DoNotPlay;

        DESCRIBE_RECORD(SoundProperties, m_volume, m_pitch, m_priority, m_spatialBlend, m_stereoPan, m_audioMixerGroup,
                        m_dopplerLevel, m_spread, m_volumeRolloff, m_minDistance, m_maxDistance, m_minRepeatTime,
                        m_fadeInTime, m_fadeOutTime, m_throttle, m_throttleType);
        static void DescribeAttributes(auto& field) {
            field("m_volume").range = {0, 1};
            // Far lower would never end, far higher would only whistle.
            field("m_pitch").range = {0.1f, 3};
            field("m_priority").range = {0, 256};
            field("m_spatialBlend").range = {0, 1};
            field("m_stereoPan").range = {-1, 1};
            field("m_dopplerLevel").range = {0, 5};
            field("m_spread").range = {0, 360};
        }
    };

    virtual SoundHandle Play(IAudioSourceProvider* provider, Vector3 position) = 0;
    /// Plays into a context, making it if it is empty.
    virtual void PlayInternal(IAudioSourceProvider* provider, Vector3 position, SoundHandle& parentContext,
                              const SoundProperties* parentProperties, float delay) = 0;
    /// Whether it goes on until it is stopped.
    virtual bool IsLoopOrContinuous() const = 0;
    /// Through the AudioManager, as the battle asks.
    CueHandle Start(Vector3 position) override;

    DESCRIBE(ISound, Cue);
};

/// Plays through the AudioManager. Without a sound it does nothing.
SoundHandle PlaySound(ISound* sound, Vector3 position = {});

} // namespace Stonefray
