/*
 * Plays one recording: borrows a source from the provider, writes the clip, position and
 * properties onto it, and files it under a playback context. A direct Play begins with an empty
 * handle and default properties. A cue calls PlayInternal with its own context instead, so the
 * source joins that cue's play and stops with it.
 */
#include "audio/SoundClip.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lint.h"

namespace Stonefray {

SoundHandle SoundClip::Play(IAudioSourceProvider* provider, Vector3 position) {
    const SoundProperties defaults;
    SoundHandle context;
    PlayInternal(provider, position, context, &defaults, 0);
    return context;
}

void SoundClip::PlayInternal(IAudioSourceProvider* provider, Vector3 position, SoundHandle& parentContext,
                             const SoundProperties* parentProperties, float delay) {
    if (!provider)
        return Log::Warning("Audio source provider is null.");
    OwnedAudioSource* owned = provider->GetAudioSource();
    if (!owned)
        return Log::Warning("Could not get an audio source from provider");
    // Created only once a source has been found, so a direct play that fails returns an empty
    // handle.
    if (!parentContext)
        parentContext = SoundPlaybackContext::Create(provider);
    // Has to precede AddSource, which records the source's volume at that moment as the full
    // volume that fades multiply.
    SetupParametersForPlay(*owned->Source(), position, parentProperties);
    parentContext->AddSource(*owned);
    owned->Source()->Play(delay);
}

void SoundClip::Validate(Lint& lint) const {
    if (!m_audioClip)
        lint.Error(*this, "there is no audio clip");
}

AudioClip* SoundClip::Clip() const {
    return m_audioClip;
}

void SoundClip::SetupParametersForPlay(AudioSource& source, Vector3 position, const SoundProperties* properties) const {
    source.Loop = m_loop;
    source.SetClip(m_audioClip);
    source.Owner().SetPosition(position);
    if (!properties)
        return;
    // Pitch and volume are drawn anew for each play, so repeats of one clip can differ.
    source.Pitch = properties->m_pitch.GetRandomValue();
    source.SetVolume(properties->m_volume.GetRandomValue());
    source.MixerGroup = properties->m_audioMixerGroup;
    source.StereoPan = properties->m_stereoPan;
    source.SpatialBlend = properties->m_spatialBlend;
    source.Spread = properties->m_spread;
    source.Rolloff = properties->m_volumeRolloff;
    source.MinDistance = properties->m_minDistance;
    source.MaxDistance = properties->m_maxDistance;
    source.Priority = properties->m_priority;
    source.DopplerLevel = properties->m_dopplerLevel;
}

} // namespace Stonefray
