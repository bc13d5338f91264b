/*
 * Plays a playlist on two sources that swap roles at each change of track. A request goes through
 * SwitchTo: SetupNextTrack loads the spare source and makes it the current one, then
 * StartCrossfade replaces the running fades with a Crossfade routine. That routine fades the old
 * source out and the new one in, waits until the track is nearly over and calls SwitchTo again,
 * which keeps a playlist going. The handles in m_fades tie this together, since stopping them also
 * cancels the wait.
 */
#include "audio/MusicPlayer.h"

#include "audio/AudioUtils.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scenes.h"

#include <cmath>

namespace Stonefray {

MusicPlayer* MusicPlayer::Instance() {
    if (!s_instance)
        s_instance = Scenes::Find<MusicPlayer>();
    return s_instance;
}

void MusicPlayer::Awake() {
    if (Instance() != this)
        return Destroy(&Owner());
    // Until a request replaces it, the playlist that cues are added to loops as a whole and
    // changes tracks without fades.
    m_playlist.m_fadeInTime = m_playlist.m_fadeOutTime = 0;
    m_playlist.m_loopType = MusicPlaylist::LoopType::LoopPlaylist;
    Scenes::MakePersistent(Owner());
}

bool MusicPlayer::Play(MusicCue* cue, float fadeInTime, float fadeOutTime, bool crossfade, PlayBehaviour behaviour) {
    if (!cue)
        return false;
    if (behaviour == PlayBehaviour::ReplacePlaylist) {
        m_playlist = MusicPlaylist();
        m_playlist.m_fadeInTime = fadeInTime;
        m_playlist.m_fadeOutTime = fadeOutTime;
        m_playlist.m_crossfade = crossfade;
        m_playlist.m_loopType = MusicPlaylist::LoopType::LoopCue;
        m_playlist.CurrentTrackIndex = 0;
    }
    m_playlist.Add(cue, behaviour == PlayBehaviour::AddToPlaylistStart);

    // The playlist has changed by now, but the sound needn't. A cue that StopPlayback is fading
    // out doesn't count as playing and is started again.
    if (IsPlaying() && !m_isStopping && m_source->Clip() == cue->Clip())
        return true;
    return SwitchTo(m_playlist.CurrentTrackIndex, {fadeInTime, fadeOutTime, crossfade});
}

bool MusicPlayer::Play(const MusicPlaylist& playlist) {
    m_playlist = playlist;
    // Rewinding puts the position at -1, from where Next leads to position 0 with every loop type.
    m_playlist.Rewind();
    return PlayTrack(MusicPlaylist::Next);
}

bool MusicPlayer::PlayTrack(int index) {
    return SwitchTo(index, PlaylistTransition());
}

bool MusicPlayer::PlayPreviousTrack() {
    if (m_playlist.CurrentTrackIndex > 0)
        return PlayTrack(m_playlist.CurrentTrackIndex - 1);
    return m_playlist.m_loopType == MusicPlaylist::LoopType::LoopPlaylist && PlayTrack(m_playlist.TrackCount() - 1);
}

void MusicPlayer::StopPlayback(float fadeOutTime) {
    // This also ends the routine that waits to start the next track; otherwise the music would
    // come back after the stop.
    StopFading();
    m_isStopping = true;
    // The previous track may still be on its way out.
    StartFade(AudioUtils::FadeOut(m_fadingOutSource, fadeOutTime));
    StartFade(AudioUtils::FadeOut(m_source, fadeOutTime));
}

void MusicPlayer::SetMusicEnabled(bool enabled) {
    m_isMusicEnabled = enabled;
    for (AudioSource* source : {m_source.Get(), m_fadingOutSource.Get()})
        if (source)
            source->Mute = !enabled;
}

MusicPlayer::Transition MusicPlayer::PlaylistTransition() const {
    return {m_playlist.m_fadeInTime, m_playlist.m_fadeOutTime, m_playlist.m_crossfade};
}

AudioSource* MusicPlayer::CreateSource() {
    auto* source = GameObject::Create("MusicPlayerSource", &Owner())->AddComponent<AudioSource>();
    source->Mute = !m_isMusicEnabled;
    return source;
}

bool MusicPlayer::SwitchTo(int index, Transition transition) {
    // If there is no track to set up, the fades and the sources stay as they are and the present
    // track plays on.
    return SetupNextTrack(index) && StartCrossfade(transition.fadeInTime, transition.fadeOutTime, transition.crossfade);
}

bool MusicPlayer::StartCrossfade(float fadeInTime, float fadeOutTime, bool crossfade) {
    StopFading();
    m_isStopping = false;
    StartFade(Crossfade({fadeInTime, fadeOutTime, crossfade}));
    return true;
}

bool MusicPlayer::SetupNextTrack(int index) {
    // A position past the end is refused here, because GetClip would move the playlist there
    // before giving null. Next is -1 and passes the test.
    const MusicCue* cue = index < m_playlist.TrackCount() ? m_playlist.GetClip(index) : nullptr;
    if (!cue || !cue->Clip())
        return false;
    if (!m_source) {
        m_source = CreateSource();
        m_fadingOutSource = CreateSource();
    }

    // From here on m_fadingOutSource is the one that was playing, and m_source is the spare that
    // gets the new clip.
    std::swap(m_source, m_fadingOutSource);
    m_source->SetClip(cue->Clip());
    // FadeIn reads this volume as its target, so it must be set before the fade starts.
    m_source->SetVolume(cue->m_volume);
    m_source->MixerGroup = cue->m_audioMixerGroup;
    m_source->Loop = m_playlist.m_loopType == MusicPlaylist::LoopType::LoopCue;
    // Starts the new clip where the old one is, wrapped to its length: 70 seconds into the old
    // track, a clip of 30 seconds starts at 10. The length test avoids a remainder by zero.
    if (m_playlist.m_transitionType == MusicPlaylist::TransitionType::SynchroniseClips && cue->Clip()->Length() > 0)
        m_source->SetPlayPosition(std::fmod(m_fadingOutSource->PlayPosition(), cue->Clip()->Length()));
    return true;
}

RoutineHandle MusicPlayer::StartFade(Routine routine) {
    const RoutineHandle handle = StartRoutine(std::move(routine));
    m_fades.push_back(handle);
    return handle;
}

void MusicPlayer::StopFading() {
    // The list is emptied before the first routine is stopped.
    for (const RoutineHandle& routine : std::exchange(m_fades, {}))
        routine.Stop();
}

Routine MusicPlayer::Crossfade(Transition transition) {
    const RoutineHandle fadeOut = StartFade(AudioUtils::FadeOut(m_fadingOutSource, transition.fadeOutTime));
    if (!transition.crossfade)
        co_await fadeOut.Finished();
    StartFade(AudioUtils::FadeIn(m_source, transition.fadeInTime));
    // The source loops by itself here, so no next track needs to be timed.
    if (m_playlist.m_loopType == MusicPlaylist::LoopType::LoopCue)
        co_return;

    const Transition next = PlaylistTransition();
    // The next change uses the playlist's fades, not those of this transition. A track of 60
    // seconds that starts at 0 with a fade-out of 3 waits 57, so its fade ends with the clip.
    co_await Seconds(m_source->Clip()->Length() - m_source->PlayPosition() - next.fadeOutTime);
    // This stops the very routine that it is called from, whose handle is in m_fades, so it has to
    // stay the last step. After the last track of a playlist that doesn't loop it finds nothing,
    // and that track plays to its end.
    SwitchTo(MusicPlaylist::Next, next);
}

} // namespace Stonefray
