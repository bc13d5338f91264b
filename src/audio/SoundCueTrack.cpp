/*
 * Plays the cue on the first processed frame; m_Playing blocks repeats until a pause or stop
 * rearms it.
 */
#include "audio/SoundCueTrack.h"

namespace Stonefray {

void SoundCuePlayable::ProcessFrame() {
    if (m_SoundCue && !m_SoundCue->IsLoopOrContinuous() && !std::exchange(m_Playing, true))
        PlaySound(m_SoundCue);
}

void SoundCuePlayable::Rearm() {
    if (m_SoundCue)
        m_SoundCue->ResetState();
    m_Playing = false;
}

} // namespace Stonefray
