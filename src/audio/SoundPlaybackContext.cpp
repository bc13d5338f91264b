/*
 * Gathers the sources, child contexts and retrigger routines of one play, so that they stop, fade
 * and scale together. Volume runs down the tree: each context multiplies its own percentage by the
 * factor from its parent and applies the product to its sources. Fades and retriggers run on the
 * provider; without one, StopPlayback stops everything at once.
 */
#include "audio/SoundPlaybackContext.h"

#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace Stonefray {
namespace {

AudioSource* SourceOf(const OwnedAudioSource* owned) {
    return owned ? owned->Source() : nullptr;
}

} // namespace

OwnedAudioSource::OwnedAudioSource(AudioSource& source) : m_source(&source) {}

AudioSource* OwnedAudioSource::Source() const {
    return m_source;
}

void OwnedAudioSource::AddOwnership(SoundPlaybackContext& context) {
    m_owner = context.weak_from_this();
    m_targetVolume = m_source->Volume();
}

void OwnedAudioSource::RemoveAllOwnership() {
    // The link is cleared first. If the context is already gone, the lock yields an empty handle
    // and there is no list to leave.
    if (const SoundHandle owner = std::exchange(m_owner, {}).lock())
        owner->RemoveSource(*this);
}

SoundHandle SoundPlaybackContext::Create(IAudioSourceProvider* provider) {
    return std::allocate_shared<SoundPlaybackContext>(std::pmr::polymorphic_allocator<SoundPlaybackContext>(&Pool()),
                                                      provider);
}

std::pmr::memory_resource& SoundPlaybackContext::Pool() {
    // Never freed: a context may be let go of by whatever is torn down last.
    static auto* pool = new std::pmr::synchronized_pool_resource();
    return *pool;
}

bool SoundPlaybackContext::IsPlaying() const {
    const auto sounds = [](const OwnedAudioSource* owned) { return SourceOf(owned) && owned->Source()->IsPlaying(); };
    // A pending retrigger counts as playing even in the silence between two plays. Otherwise a
    // continuous cue would be dropped from its throttle list or its parent's children while still
    // active.
    return !m_continuousRetriggerRoutines.empty() || std::ranges::any_of(m_sources, sounds) ||
           std::ranges::any_of(m_children, &SoundPlaybackContext::IsPlaying);
}

void SoundPlaybackContext::StopPlayback() {
    if (m_audioProvider) {
        // A fade-in left running would push the percentage up while the fade-out pulls it down.
        StopFadeIn();
        if (m_fadeOutTime > 0) {
            // The routine holds a handle, so the context lives until the fade ends even if the
            // caller has dropped its own.
            m_audioProvider->StartRoutine(Fade(shared_from_this(), m_fadeOutTime, false));
            return;
        }
    }
    StopSources();
}

void SoundPlaybackContext::StopSources() {
    for (const OwnedAudioSource* owned : m_sources)
        if (AudioSource* source = SourceOf(owned))
            source->Stop();
    for (const SoundHandle& child : m_children)
        child->StopPlayback();
    for (const RoutineHandle& routine : std::exchange(m_continuousRetriggerRoutines, {}))
        if (m_audioProvider)
            m_audioProvider->StopRoutine(routine);
}

void SoundPlaybackContext::UpdateVolumePercentage(float parentVolumePercent) {
    // With an own percentage of 0.5 and a parent factor of 0.5, a source with target volume 0.8 is
    // set to 0.2.
    const float factor = m_volumePercentage * parentVolumePercent;
    for (const OwnedAudioSource* owned : m_sources)
        if (AudioSource* source = SourceOf(owned))
            source->SetVolume(factor * owned->TargetVolume());
    for (const SoundHandle& child : m_children)
        child->UpdateVolumePercentage(factor);
}

void SoundPlaybackContext::Initialise(float fadeInTime, float fadeOutTime) {
    m_fadeOutTime = fadeOutTime;
    StopFadeIn();
    if (m_audioProvider && fadeInTime > 0)
        m_fadeInRoutine = m_audioProvider->StartRoutine(Fade(shared_from_this(), fadeInTime, true));
}

void SoundPlaybackContext::StopFadeIn() {
    if (!m_fadeInRoutine.IsRunning())
        return;
    if (m_audioProvider)
        m_audioProvider->StopRoutine(m_fadeInRoutine);
    m_fadeInRoutine = {};
}

void SoundPlaybackContext::AddSource(OwnedAudioSource& source) {
    source.AddOwnership(*this);
    m_sources.push_back(&source);
}

void SoundPlaybackContext::RemoveSource(const OwnedAudioSource& source) {
    std::erase_if(m_sources, [&](const OwnedAudioSource* owned) { return owned == &source; });
}

void SoundPlaybackContext::AddChildContext(SoundHandle child) {
    // A continuous cue adds one with every retrigger.
    std::erase_if(m_children, [](const SoundHandle& old) { return !old->IsPlaying(); });
    m_children.push_back(std::move(child));
}

Routine SoundPlaybackContext::Fade(SoundHandle context, float fadeTime, bool fadeIn) {
    // The reference stays valid because the routine's own handle keeps the context alive.
    float& percentage = context->m_volumePercentage;
    const float end = fadeIn ? 1 : 0;
    if (fadeIn) {
        // Silences the sources at once; otherwise they would be heard at full volume until the
        // next frame.
        percentage = 0;
        context->UpdateVolumePercentage(1);
    }
    // The exact comparison relies on MoveTowards landing on the end value. With a fade time of 2
    // seconds, a frame of 0.1 moves the percentage by 0.05. A fade-out starts from the current
    // percentage, so from 0.5 it takes only one second.
    while (percentage != end) {
        co_await NextFrame();
        percentage = MoveTowards(percentage, end, Time::Delta() / fadeTime);
        context->UpdateVolumePercentage(1);
    }
    if (fadeIn)
        context->m_fadeInRoutine = {};
    else
        context->StopSources();
}

} // namespace Stonefray
