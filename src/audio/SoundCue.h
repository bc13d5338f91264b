#pragma once

#include "audio/ISound.h"

#include <limits>

namespace Stonefray {

/// The sound of a game event: a list of clips and other cues, with rules for which of them play and how often.
/// Everyone who plays a cue shares its repeat time, its throttle and its place in a sequence.
class SoundCue : public ISound {
public:
    enum class PlaybackType { Random, Sequential, SequentialRepeatLast, PlayAll };
    DESCRIBE_NESTED_ENUM(PlaybackType, Random, Sequential, SequentialRepeatLast, PlayAll);

    /// A continuous PlayAll cue plays its elements again and again until it is stopped.
    enum class PlaybackMode { Step, Continuous };
    DESCRIBE_NESTED_ENUM(PlaybackMode, Step, Continuous);

    struct SoundCueElement {
        Ref<ISound> m_sound;
        int m_weighting = 1;
        float m_chanceToPlay = 1;
        bool m_ignoreParentProperties = false;
        /// In a continuous cue also the time between plays.
        RangedFloat m_delay;

        DESCRIBE_RECORD(SoundCueElement, m_sound, m_weighting, m_chanceToPlay, m_ignoreParentProperties, m_delay);
        static void DescribeAttributes(auto& field) {
            field("m_chanceToPlay").range = {0, 1};
            field("m_delay").range = {0, 60};
        }
    };

    SoundHandle Play(IAudioSourceProvider* provider, Vector3 position) override;
    void PlayInternal(IAudioSourceProvider* provider, Vector3 position, SoundHandle& parentContext,
                      const SoundProperties* parentProperties, float delay) override;
    bool IsLoopOrContinuous() const override;

    float LastPlayTime() const { return m_lastPlayTime; }
    /// What the repeat time and the sequence's reset count in: scaled game time.
    static float CurrentTime() { return Time::Now(); }
    /// The next play is not held back by the minimum repeat time.
    void ResetState() { m_lastPlayTime = Never; }

private:
    static constexpr float Never = std::numeric_limits<float>::lowest();

    /// What all the elements of one play have in common.
    struct Request {
        Ref<IAudioSourceProvider> provider;
        Vector3 position;
        SoundHandle context;
        SoundProperties properties;
        float delay;
    };

    bool MakeRoomToPlay();
    SoundProperties CreateAggregateSoundProperties(const SoundProperties* parentProperties) const;
    const SoundCueElement& RandomElement() const;
    const SoundCueElement& NextElement();
    void PlayElement(const SoundCueElement& element, Request request) const;
    static void Trigger(const SoundCueElement& element, Request& request, float delay);
    static Routine Retrigger(SoundCueElement element, Request request);

    SoundProperties m_soundProperties;
    PlaybackType m_playbackType = PlaybackType::Random;
    /// A sequence starts over after this long without a play; 0 for never.
    float m_sequenceResetDelay = 0;
    PlaybackMode m_playbackMode = PlaybackMode::Step;
    std::vector<SoundCueElement> m_elements;

    float m_lastPlayTime = Never;
    int m_lastPlayedIndex = -1;
    /// Oldest first.
    std::vector<SoundHandle> m_playingInstances;

    DESCRIBE(SoundCue, ISound, m_elements, m_soundProperties, m_playbackType, m_sequenceResetDelay, m_playbackMode);
};

} // namespace Stonefray
