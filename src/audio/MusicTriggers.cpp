/*
 * Lets scenes steer the MusicPlayer: the triggers start and stop a cue or a playlist,
 * MusicOverride changes the track while it is enabled, and the controller applies a chosen change.
 * Without a player they all do nothing.
 */
#include "audio/MusicTriggers.h"

namespace Stonefray {

void MusicCueTrigger::PlayInternal() {
    if (MusicPlayer* player = MusicPlayer::Instance())
        player->Play(m_music, m_fadeInTime, m_fadeOutTime, m_crossfade, m_playBehaviour);
}

void MusicCueTrigger::Stop() {
    if (MusicPlayer* player = MusicPlayer::Instance())
        player->StopPlayback(m_fadeOutTime);
}

void MusicPlaylistTrigger::PlayInternal() {
    if (MusicPlayer* player = MusicPlayer::Instance(); player && m_playlist)
        player->Play(*m_playlist);
}

void MusicPlaylistTrigger::Stop() {
    // The fade comes from the trigger's playlist, whatever the player has on at the time.
    if (MusicPlayer* player = MusicPlayer::Instance(); player && m_playlist)
        player->StopPlayback(m_playlist->m_fadeOutTime);
}

void MusicOverride::OnEnable() {
    if (MusicPlayer* player = MusicPlayer::Instance()) {
        // Must be read before PlayTrack, which moves the position.
        m_currentTrackIndex = player->CurrentPlaylist().CurrentTrackIndex;
        player->PlayTrack(TrackIndex);
    }
}

void MusicOverride::OnDisable() {
    // -1 means that there was no track to return to. Passed on, it would be taken as Next and
    // start one.
    if (MusicPlayer* player = MusicPlayer::Instance(); player && m_currentTrackIndex != -1)
        player->PlayTrack(m_currentTrackIndex);
}

void MusicPlayerController::Start() {
    // Looked up only here, so a player that arrives later isn't noticed.
    m_player = MusicPlayer::Instance();
    Apply(m_changeOnStart);
}

void MusicPlayerController::Apply(MusicPlayerChange change) const {
    if (!m_player)
        return;
    switch (change) {
    case MusicPlayerChange::None: break;
    case MusicPlayerChange::StopPlayback: m_player->StopPlayback(m_fadeOutTime); break;
    case MusicPlayerChange::PlayNextTrack: m_player->PlayNextTrack(); break;
    case MusicPlayerChange::PlayPreviousTrack: m_player->PlayPreviousTrack(); break;
    }
}

} // namespace Stonefray
