#pragma once

#include "battle/sim/look/Cue.h"
#include "engine/core/Routine.h"

#include <memory>
#include <memory_resource>
#include <vector>

namespace Stonefray {

class AudioSource;
class SoundPlaybackContext;

/// A pooled source. It has at most one owner, so that no context stops or fades a sound that is no longer its own.
class OwnedAudioSource : public Object {
public:
    explicit OwnedAudioSource(AudioSource& source);

    AudioSource* Source() const;
    /// The full volume of the sound now on the source; fades and scaling multiply it.
    float TargetVolume() const { return m_targetVolume; }
    void AddOwnership(SoundPlaybackContext& context);
    void RemoveAllOwnership();

private:
    Ref<AudioSource> m_source;
    std::weak_ptr<SoundPlaybackContext> m_owner;
    float m_targetVolume = 1;
};

/// Lends sources to sounds, and hosts their fades and retriggers.
class IAudioSourceProvider {
public:
    /// A free source; none when every one is busy, for a sound beyond the pool is dropped rather than kept waiting.
    virtual OwnedAudioSource* GetAudioSource() = 0;
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void StopRoutine(const RoutineHandle& routine) = 0;

protected:
    ~IAudioSourceProvider() = default;
};

/// Empty if the sound was muted, held back or could not play.
using SoundHandle = std::shared_ptr<SoundPlaybackContext>;

/// One play of a sound: the handle through which its caller stops, fades or scales it. Dropping it stops nothing.
class SoundPlaybackContext : public CuePlay, public std::enable_shared_from_this<SoundPlaybackContext> {
public:
    /// Sounds start in the middle of a battle's frames, so contexts and their lists come from a pool of their own:
    /// once it has grown, starting a sound allocates nothing.
    static SoundHandle Create(IAudioSourceProvider* provider);
    explicit SoundPlaybackContext(IAudioSourceProvider* provider) : m_audioProvider(provider) {}

    bool IsPlaying() const;
    /// Fades out first if the sound has a fade-out time.
    void StopPlayback();
    void Stop() override { StopPlayback(); }
    /// The factor is not kept: the next step of a fade replaces it.
    void UpdateVolumePercentage(float parentVolumePercent);

    // For sounds, while they start.
    void Initialise(float fadeInTime, float fadeOutTime);
    void AddSource(OwnedAudioSource& source);
    void RemoveSource(const OwnedAudioSource& source);
    void AddChildContext(std::shared_ptr<SoundPlaybackContext> child);
    void AddRetriggerRoutine(RoutineHandle routine) { m_continuousRetriggerRoutines.push_back(routine); }

private:
    static Routine Fade(std::shared_ptr<SoundPlaybackContext> context, float fadeTime, bool fadeIn);
    void StopSources();
    void StopFadeIn();

    static std::pmr::memory_resource& Pool();

    Ref<IAudioSourceProvider> m_audioProvider;
    std::pmr::vector<std::shared_ptr<SoundPlaybackContext>> m_children{&Pool()};
    std::pmr::vector<Ref<OwnedAudioSource>> m_sources{&Pool()};
    std::pmr::vector<RoutineHandle> m_continuousRetriggerRoutines{&Pool()};
    RoutineHandle m_fadeInRoutine;
    float m_fadeOutTime = 0;
    float m_volumePercentage = 1;
};

} // namespace Stonefray
