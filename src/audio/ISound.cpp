/*
 * Combines a nested sound's properties with its parent's, and starts sounds through the
 * AudioManager.
 */
#include "audio/ISound.h"

#include "audio/AudioManager.h"

namespace Stonefray {

void ISound::SoundProperties::InheritProperties(const SoundProperties& parent) {
    // Limits multiply pairwise: 0.5 to 1 under a parent's 0.5 to 0.8 becomes 0.25 to 0.8.
    m_volume = {m_volume.m_min * parent.m_volume.m_min, m_volume.m_max * parent.m_volume.m_max};
    m_pitch = {m_pitch.m_min * parent.m_pitch.m_min, m_pitch.m_max * parent.m_pitch.m_max};
    m_audioMixerGroup = parent.m_audioMixerGroup;
}

CueHandle ISound::Start(Vector3 position) {
    return PlaySound(this, position);
}

SoundHandle PlaySound(ISound* sound, Vector3 position) {
    // The manager may be null here and is passed on as it is.
    return sound ? sound->Play(AudioManager::Instance(), position) : nullptr;
}

} // namespace Stonefray
