/*
 * Plays cues on behalf of scene objects, either from trigger events, keeping the handle so that
 * Stop can end the play, or from animation events, which keep none.
 */
#include "audio/SoundCueTrigger.h"

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

Component* SoundCueTrigger::FindRoutineRunner() const {
    return AudioManager::Instance();
}

void SoundCueTrigger::PlayInternal() {
    m_playbackContext = PlaySound(m_sound, Owner().Position());
}

void SoundCueTrigger::Stop() {
    if (m_playbackContext && m_playbackContext->IsPlaying())
        std::exchange(m_playbackContext, nullptr)->StopPlayback();
}

void AnimSound::PlaySound(SoundCue* cue) const {
    // Qualified to reach the free function; the plain name would find this member.
    Stonefray::PlaySound(cue, Owner().Position());
}

void AnimAudioResetter::OnDisable() {
    for (int i = 0; i < Owner().ChildCount(); ++i)
        Owner().Child(i).SetActive(false);
}

} // namespace Stonefray
