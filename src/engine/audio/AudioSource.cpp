/*
 * Moves playing sources along their clips each frame and, if a device is open, mirrors them in
 * voices. Play lists a source; AdvanceAll advances the listed ones, then drops those that have
 * ended. The source's own position leads: a voice is started from it, and thrown away when the
 * position is set by hand. The listener's place feeds both the Doppler shift and the mix.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"

namespace Stonefray {
namespace {

/// A pitch of zero would never end.
constexpr float LowestPitch = 0.01f;
/// A source that jumps across the world in a frame would otherwise whistle or growl for that frame.
constexpr float LargestDopplerShift = 2;

struct Soundscape {
    std::vector<Ref<AudioSource>> playing;
    Ref<AudioListener> listener;
};

Vector3 FromListener(Vector3 position) {
    const AudioListener* listener = EngineLocal<Soundscape>().listener;
    if (!listener || !listener->IsActiveAndEnabled())
        return position;
    // Gives the offset in the listener's own axes, so that x is its left and right, which panning
    // relies on. A source at (13, 0, 4) and an unturned listener at (10, 0, 0) give (3, 0, 4), a
    // distance of 5.
    return glm::inverse(listener->Owner().Rotation()) * (position - listener->Owner().Position());
}

} // namespace

void AudioListener::OnEnable() {
    EngineLocal<Soundscape>().listener = this;
}

AudioClip* AudioSource::Clip() const {
    return m_Clip;
}

void AudioSource::SetClip(AudioClip* clip) {
    Stop();
    m_Clip = clip;
}

void AudioSource::SetPlayPosition(float seconds) {
    m_Position = m_Clip ? Clamp(seconds, 0.0f, m_Clip->Length()) : 0;
    // MakeHeard starts a new voice at the new position.
    m_Voice.reset();
}

void AudioSource::Play(float delay) {
    // Stop rewinds, so it is called only for a source that is playing; a position set beforehand
    // is kept.
    if (m_Playing)
        Stop();
    if (!m_Clip || !IsActiveAndEnabled())
        return;
    m_Playing = m_JustStarted = true;
    m_Delay = delay;
    m_LastDistance = -1;
    m_DopplerShift = 1;
    // Stop leaves the source in the list until the next AdvanceAll. Without this check, stopping
    // and playing again within a frame would list it twice and advance it at double speed.
    if (!std::exchange(m_Listed, true))
        EngineLocal<Soundscape>().playing.push_back(this);
}

void AudioSource::Stop() {
    m_Playing = false;
    m_Position = 0;
    m_Voice.reset();
}

void AudioSource::AdvanceAll() {
    auto& playing = EngineLocal<Soundscape>().playing;
    for (AudioSource* source : playing)
        if (source && source->m_Playing)
            source->Advance(std::exchange(source->m_JustStarted, false) ? 0 : Time::UnscaledDelta());
    // The assignment inside the test clears m_Listed for a source that is dropped, so that a later
    // Play can list it again.
    std::erase_if(playing, [](AudioSource* source) { return !source || !(source->m_Listed = source->m_Playing); });
}

void AudioSource::Advance(float seconds) {
    // The frame that ends the delay starts the sound without moving it: with 0.01 s left, a frame
    // of 0.016 s does not carry over the other 0.006 s.
    if (m_Delay > 0) {
        m_Delay -= seconds;
        if (m_Delay > 0)
            return;
    } else {
        FollowDoppler(seconds);
        m_Position += seconds * HeardPitch();
    }
    if (m_Position >= m_Clip->Length()) {
        if (!Loop || m_Clip->Length() <= 0)
            return Stop();
        m_Position = Repeat(m_Position, m_Clip->Length());
    }
    if (AudioOutput::IsOpen())
        MakeHeard();
}

float AudioSource::HeardPitch() const {
    return std::max(Pitch, LowestPitch) * m_DopplerShift;
}

void AudioSource::FollowDoppler(float seconds) {
    if (SpatialBlend <= 0 || DopplerLevel == 0) {
        m_DopplerShift = 1;
        return;
    }
    const float distance = glm::length(FromListener(Owner().Position()));
    if (m_LastDistance >= 0 && seconds > 0) {
        const float awaySpeed = (distance - m_LastDistance) / seconds * DopplerLevel * Clamp01(SpatialBlend);
        // Drawing away at 343 units a second gives 343 / 686 = 0.5. The floor under the divisor
        // keeps it from reaching zero when the source approaches at the speed of sound.
        const float shift = SpeedOfSound / std::max(SpeedOfSound + awaySpeed, SpeedOfSound / LargestDopplerShift);
        m_DopplerShift = Clamp(shift, 1 / LargestDopplerShift, LargestDopplerShift);
    }
    m_LastDistance = distance;
}

void AudioSource::MakeHeard() {
    // While a long clip is still decoding there is no buffer, and the next frame asks again. The
    // voice then joins at the position reached by that time, not at the beginning.
    if (m_Voice)
        m_Voice->SetMix(CurrentMix());
    else if (auto buffer = m_Clip->Buffer())
        m_Voice = std::make_unique<AudioVoice>(std::move(buffer), CurrentMix(), m_Position);
}

AudioVoice::Mix AudioSource::CurrentMix() const {
    float gain = Mute ? 0 : m_Volume * (MixerGroup ? Clamp01(MixerGroup->Volume) : 1);
    float pan = StereoPan;
    if (SpatialBlend > 0) {
        const Vector3 offset = FromListener(Owner().Position());
        const float distance = Clamp(glm::length(offset), MinDistance, MaxDistance);
        // With a MinDistance of 1, a source 4 units away gets 0.25 logarithmically; a SpatialBlend
        // of 0.5 softens that to 0.625.
        const float attenuation = Rolloff == AudioRolloff::Linear ? 1 - InverseLerp(MinDistance, MaxDistance, distance)
                                                                  : Clamp01(MinDistance / distance);
        gain *= Lerp(1.0f, attenuation, SpatialBlend);
        pan = Lerp(pan, Normalised(offset).x * (1 - Clamp01(Spread / 180)), SpatialBlend);
    }
    return {gain, HeardPitch(), Clamp(pan, -1.0f, 1.0f), Loop};
}

} // namespace Stonefray
