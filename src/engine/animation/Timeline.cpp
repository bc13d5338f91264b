/*
 * Runs the clips of all tracks against one clock. Play turns the assets into running clips, Update
 * moves the clock and processes the clips that the frame touches, and Stop empties the list. A
 * list that isn't empty marks a run under way, which is how Play tells resuming from starting.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>

namespace Stonefray {

void Timeline::OnEnable() {
    if (m_PlayOnEnable)
        Play();
}

void Timeline::Play() {
    m_Playing = true;
    if (!m_Running.empty())
        return;
    m_Time = 0;
    for (const auto& track : m_Tracks)
        for (const PlayableAsset* clip : track ? track->Clips() : std::vector<const PlayableAsset*>())
            m_Running.push_back({clip->Start, clip->Start + clip->Duration, clip->CreatePlayable()});
}

void Timeline::Pause() {
    m_Playing = false;
    for (RunningClip& clip : m_Running)
        if (std::exchange(clip.active, false))
            clip.behaviour->OnBehaviourPause();
}

void Timeline::Stop() {
    // Pausing first gives clips that are active their OnBehaviourPause before any OnGraphStop.
    Pause();
    // The list is emptied before the calls, so a behaviour that stops the timeline again finds
    // nothing left to stop.
    for (const RunningClip& clip : std::exchange(m_Running, {}))
        clip.behaviour->OnGraphStop();
}

void Timeline::Update() {
    if (!m_Playing)
        return;
    const float previousTime = std::exchange(m_Time, m_Time + Time::Delta());
    // Both conditions are read anew for each clip, since a behaviour may pause the timeline or
    // empty the list.
    for (size_t i = 0; m_Playing && i < m_Running.size(); ++i)
        ProcessClip(i, previousTime);
    // Without clips this holds at once, so an empty timeline finishes in its first update.
    // Stopping before the event lets a handler call Play and start from 0.
    if (m_Playing && std::ranges::all_of(m_Running, [this](const RunningClip& clip) { return clip.end < m_Time; })) {
        Stop();
        m_OnFinished();
    }
}

void Timeline::ProcessClip(size_t index, float previousTime) {
    // A copy, since what a clip does may stop the timeline.
    const RunningClip clip = m_Running[index];
    // Compares the clip with the whole frame, not just its end: a frame from 1.0 to 1.1 still
    // processes a clip from 1.02 to 1.05.
    if (clip.start >= m_Time || clip.end < previousTime)
        return;
    if (!std::exchange(m_Running[index].active, true))
        clip.behaviour->OnBehaviourPlay();
    clip.behaviour->ProcessFrame();
    if (clip.end < m_Time && index < m_Running.size() && std::exchange(m_Running[index].active, false))
        clip.behaviour->OnBehaviourPause();
}

} // namespace Stonefray
