#pragma once

// The components through which scenes steer the MusicPlayer. Without a player they do nothing.

#include "audio/MusicPlayer.h"
#include "audio/SoundTrigger.h"

namespace Stonefray {

class MusicCueTrigger : public SoundTrigger {
public:
    void Stop() override;

private:
    Component* FindRoutineRunner() const override { return MusicPlayer::Instance(); }
    void PlayInternal() override;

    Ref<MusicCue> m_music;
    float m_fadeInTime = 0;
    float m_fadeOutTime = 0;
    bool m_crossfade = false;
    MusicPlayer::PlayBehaviour m_playBehaviour = MusicPlayer::PlayBehaviour::ReplacePlaylist;

    DESCRIBE(MusicCueTrigger, SoundTrigger, m_music, m_fadeInTime, m_fadeOutTime, m_crossfade, m_playBehaviour);
};

class MusicPlaylistTrigger : public SoundTrigger {
public:
    void Stop() override;

private:
    Component* FindRoutineRunner() const override { return MusicPlayer::Instance(); }
    void PlayInternal() override;

    Ref<MusicPlaylist> m_playlist;

    DESCRIBE(MusicPlaylistTrigger, SoundTrigger, m_playlist);
};

/// Switches to another track of the playlist for as long as it is enabled.
class MusicOverride : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int TrackIndex = 0;
    int m_currentTrackIndex = -1;

    DESCRIBE(MusicOverride, Component, TrackIndex);
};

/// Changes the music when its scene starts or ends.
class MusicPlayerController : public Component {
public:
    enum class MusicPlayerChange { None, StopPlayback, PlayNextTrack, PlayPreviousTrack };
    DESCRIBE_NESTED_ENUM(MusicPlayerChange, None, StopPlayback, PlayNextTrack, PlayPreviousTrack);

    void Start() override;
    void OnDestroy() override { Apply(m_changeOnDestroy); }

private:
    void Apply(MusicPlayerChange change) const;

    MusicPlayerChange m_changeOnStart = MusicPlayerChange::None;
    MusicPlayerChange m_changeOnDestroy = MusicPlayerChange::None;
    float m_fadeOutTime = 0;
    Ref<MusicPlayer> m_player;

    DESCRIBE(MusicPlayerController, Component, m_changeOnStart, m_changeOnDestroy, m_fadeOutTime);
};

} // namespace Stonefray
