#pragma once

#include "audio/MusicPlaylist.h"

namespace Stonefray {

/// Plays the music on two sources of its own, so that one track can fade out while the next fades in. It survives
/// scene changes, and no mute but the music's own affects it. A request that finds no track gives false.
class MusicPlayer : public Component {
public:
    enum class PlayBehaviour { AddToPlaylistStart, AddToPlaylistEnd, ReplacePlaylist };
    DESCRIBE_NESTED_ENUM(PlayBehaviour, AddToPlaylistStart, AddToPlaylistEnd, ReplacePlaylist);

    /// None if no scene has brought one.
    static MusicPlayer* Instance();

    void Awake() override;

    /// A track that is playing already goes on undisturbed.
    bool Play(MusicCue* cue, float fadeInTime, float fadeOutTime, bool crossfade, PlayBehaviour behaviour);
    bool Play(const MusicPlaylist& playlist);
    bool PlayTrack(int index);
    bool PlayNextTrack() { return PlayTrack(m_playlist.CurrentTrackIndex + 1); }
    /// Before the first track comes the last, if the playlist loops.
    bool PlayPreviousTrack();
    void StopPlayback(float fadeOutTime);
    void SetMusicEnabled(bool enabled);

    bool IsPlaying() const { return m_source && m_source->IsPlaying(); }
    bool IsMusicEnabled() const { return m_isMusicEnabled; }
    const MusicPlaylist& CurrentPlaylist() const { return m_playlist; }

    /// Puts the track at that position on the spare source, which becomes the current one; false if there is none.
    bool SetupNextTrack(int index);
    /// Fades the previous track out and the current one in, and then goes on to the next as the playlist says.
    bool StartCrossfade(float fadeInTime, float fadeOutTime, bool crossfade);
    void StopFading();

private:
    struct Transition {
        float fadeInTime, fadeOutTime;
        bool crossfade;
    };

    Transition PlaylistTransition() const;
    AudioSource* CreateSource();
    bool SwitchTo(int index, Transition transition);
    RoutineHandle StartFade(Routine routine);
    Routine Crossfade(Transition transition);

    MusicPlaylist m_playlist;
    Ref<AudioSource> m_source;
    Ref<AudioSource> m_fadingOutSource;
    /// The routines of the present transition, and the one that leads to the next.
    std::vector<RoutineHandle> m_fades;
    bool m_isMusicEnabled = true;
    bool m_isStopping = false;

    static inline thread_local Ref<MusicPlayer> s_instance;

    DESCRIBE(MusicPlayer, Component, IsMusicEnabled);
};

} // namespace Stonefray
