#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace Stonefray {

class AudioClip;

/// A volume that several sources share.
class AudioMixerGroup : public Asset {
public:
    float Volume = 1;

    DESCRIBE(AudioMixerGroup, Asset, Volume);
};

/// Marks where positional sounds are heard from. Without one that is the world's origin.
class AudioListener : public Component {
public:
    void OnEnable() override;

    DESCRIBE(AudioListener, Component);
};

enum class AudioRolloff { Logarithmic, Linear };
DESCRIBE_ENUM(AudioRolloff, Logarithmic, Linear);

/// Plays one clip at a time. It keeps its own clock, in real time, so it advances and ends whether it is muted or not,
/// and with or without a device.
class AudioSource : public Component {
public:
    static constexpr int DefaultPriority = 128;
    /// Sound travels this many world units a second, for the Doppler effect.
    static constexpr float SpeedOfSound = 343;

    bool Loop = false;
    bool Mute = false;
    float Pitch = 1;
    /// From -1 (left) to 1.
    float StereoPan = 0;
    Ref<AudioMixerGroup> MixerGroup;
    /// From 0, flat, to 1, placed by where it is from the listener.
    float SpatialBlend = 0;
    /// In degrees; at 180 a positional sound comes from everywhere.
    float Spread = 0;
    AudioRolloff Rolloff = AudioRolloff::Logarithmic;
    float MinDistance = 1;
    float MaxDistance = 500;
    /// From 0, the most important, to 256, the least. A setting of the source that the game passes on; it gives no
    /// sound a way past a full pool.
    int Priority = DefaultPriority;
    /// How far a positional sound's pitch follows its speed towards or away from the listener: 0 not at all, 1 as
    /// the air would have it.
    float DopplerLevel = 1;

    void OnDisable() override { Stop(); }

    AudioClip* Clip() const;
    /// Stops what is playing.
    void SetClip(AudioClip* clip);
    float Volume() const { return m_Volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume) { m_Volume = Clamp01(volume); }
    /// Seconds into the clip.
    float PlayPosition() const { return m_Position; }
    /// The rate at which the clip is heard to play: its pitch, shifted by the Doppler effect.
    float HeardPitch() const;
    void SetPlayPosition(float seconds);

    /// From the play position; one that is playing already starts again.
    void Play(float delay = 0);
    void Stop();
    /// Also while it waits out a delay.
    bool IsPlaying() const { return m_Playing; }

    /// For the engine's main loop.
    static void AdvanceAll();

private:
    void Advance(float seconds);
    /// Follows how fast the source draws away from the listener.
    void FollowDoppler(float seconds);
    void MakeHeard();
    AudioVoice::Mix CurrentMix() const;

    Ref<AudioClip> m_Clip;
    float m_Volume = 1;
    float m_Position = 0;
    float m_Delay = 0;
    /// From the listener when the source last advanced; below 0 before the first time.
    float m_LastDistance = -1;
    float m_DopplerShift = 1;
    std::unique_ptr<AudioVoice> m_Voice;
    bool m_Playing = false;
    /// The frame in which it was told to play had already passed, and does not count.
    bool m_JustStarted = false;
    bool m_Listed = false;

    DESCRIBE(AudioSource, Component);
};

} // namespace Stonefray
