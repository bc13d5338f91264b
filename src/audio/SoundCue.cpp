/*
 * Decides whether a cue may play, picks its elements and starts them under one playback context.
 * PlayInternal hands a Request to PlayElement, which rolls the element's chance, adds its delay
 * and calls the element's own PlayInternal. A nested cue therefore passes the same checks and
 * hangs its context under its parent's.
 */
#include "audio/SoundCue.h"

#include "audio/AudioManager.h"

namespace Stonefray {

SoundHandle SoundCue::Play(IAudioSourceProvider* provider, Vector3 position) {
    SoundHandle context;
    PlayInternal(provider, position, context, nullptr, 0);
    // Nested cues start through PlayInternal and never get here, so only the outermost cue's fade
    // times apply.
    if (context)
        context->Initialise(m_soundProperties.m_fadeInTime, m_soundProperties.m_fadeOutTime);
    return context;
}

void SoundCue::PlayInternal(IAudioSourceProvider* provider, Vector3 position, SoundHandle& parentContext,
                            const SoundProperties* parentProperties, float delay) {
    const AudioManager* manager = AudioManager::Instance();
    // With a repeat time of 0.5 and a last play at 10, a play at 10.3 is dropped. MakeRoomToPlay
    // comes last because it may stop a playing instance, which a play refused by the mute or the
    // repeat time must not do.
    if ((manager && manager->IsMuted()) || m_lastPlayTime + m_soundProperties.m_minRepeatTime > CurrentTime() ||
        !MakeRoomToPlay())
        return;
    if (m_elements.empty())
        return Log::Warning("No elements to play");

    const Request request{provider, position, SoundPlaybackContext::Create(provider),
                          CreateAggregateSoundProperties(parentProperties), delay};
    if (m_playbackType == PlaybackType::PlayAll) {
        for (const SoundCueElement& element : m_elements)
            PlayElement(element, request);
    } else {
        PlayElement(m_playbackType == PlaybackType::Random ? RandomElement() : NextElement(), request);
    }

    m_playingInstances.push_back(request.context);
    if (parentContext)
        parentContext->AddChildContext(request.context);
    else
        parentContext = request.context;
    // Set after the elements are chosen, because NextElement measures the pause since the previous
    // play.
    m_lastPlayTime = CurrentTime();
}

bool SoundCue::IsLoopOrContinuous() const {
    return m_playbackType == PlaybackType::PlayAll && m_playbackMode == PlaybackMode::Continuous;
}

bool SoundCue::MakeRoomToPlay() {
    std::erase_if(m_playingInstances, [](const SoundHandle& instance) { return !instance->IsPlaying(); });
    if (m_soundProperties.m_throttle <= 0 || std::ssize(m_playingInstances) < m_soundProperties.m_throttle)
        return true;
    if (m_soundProperties.m_throttleType == SoundProperties::ThrottleType::DoNotPlay)
        return false;
    // With a throttle of 3 and three instances playing, the oldest gives way. It may still be
    // fading out, but no longer counts.
    m_playingInstances.front()->StopPlayback();
    m_playingInstances.erase(m_playingInstances.begin());
    return true;
}

ISound::SoundProperties SoundCue::CreateAggregateSoundProperties(const SoundProperties* parentProperties) const {
    SoundProperties properties = m_soundProperties;
    if (parentProperties)
        properties.InheritProperties(*parentProperties);
    return properties;
}

const SoundCue::SoundCueElement& SoundCue::RandomElement() const {
    int total = 0;
    for (const SoundCueElement& element : m_elements)
        total += element.m_weighting;
    if (total <= 0) {
        Log::Warning("Total weight of all SoundCue elements is 0");
        return m_elements[Random::Range(0, static_cast<int>(m_elements.size()))];
    }
    // Weights 1, 3 and 2 give draws from 0 to 5. A draw of 3 falls to 2, then to -1, which picks
    // the second element, as do 1 and 2.
    int draw = Random::Range(0, total);
    auto element = m_elements.begin();
    while ((draw -= element->m_weighting) >= 0)
        ++element;
    return *element;
}

const SoundCue::SoundCueElement& SoundCue::NextElement() {
    const int count = static_cast<int>(m_elements.size());
    // After index 2 of three elements, Sequential wraps to 0 and SequentialRepeatLast stays at 2.
    // With a reset delay set, ResetState also restarts the sequence, since the last play then lies
    // endlessly far back.
    if (m_sequenceResetDelay > 0 && CurrentTime() - m_lastPlayTime > m_sequenceResetDelay)
        m_lastPlayedIndex = 0;
    else if (++m_lastPlayedIndex >= count)
        m_lastPlayedIndex = m_playbackType == PlaybackType::Sequential ? 0 : count - 1;
    return m_elements[m_lastPlayedIndex];
}

// The request is a copy, so one element's random delay does not add to the next one's.
void SoundCue::PlayElement(const SoundCueElement& element, Request request) const {
    if (!element.m_sound || element.m_chanceToPlay == 0 || element.m_chanceToPlay < Random::Value())
        return;
    request.delay += element.m_delay.GetRandomValue();
    Trigger(element, request, request.delay);
    // An element that loops or continues by itself is started once and needs no retriggering.
    if (request.provider && IsLoopOrContinuous() && !element.m_sound->IsLoopOrContinuous())
        request.context->AddRetriggerRoutine(request.provider->StartRoutine(Retrigger(element, request)));
}

void SoundCue::Trigger(const SoundCueElement& element, Request& request, float delay) {
    element.m_sound->PlayInternal(request.provider, request.position, request.context,
                                  element.m_ignoreParentProperties ? nullptr : &request.properties, delay);
}

// Both arguments are held by value because the routine outlives the call that started it. It first
// waits out the delay of the play already scheduled, then draws a new delay before each repeat.
Routine SoundCue::Retrigger(SoundCueElement element, Request request) {
    co_await Seconds(request.delay);
    for (;;) {
        co_await Seconds(element.m_delay.GetRandomValue());
        Trigger(element, request, 0);
    }
}

} // namespace Stonefray
