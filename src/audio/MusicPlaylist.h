#pragma once

#include "audio/SoundClip.h"

namespace Stonefray {

/// A track of music.
class MusicCue : public SoundClip {
public:
    float m_volume = 1;
    Ref<AudioMixerGroup> m_audioMixerGroup;

    DESCRIBE(MusicCue, SoundClip, m_volume, m_audioMixerGroup);
};

/// Tracks, and how one follows another. Positions count in the order of play, which a shuffle changes.
class MusicPlaylist : public Asset {
public:
    enum class PlayOrder { Sequential, Shuffled };
    DESCRIBE_NESTED_ENUM(PlayOrder, Sequential, Shuffled);
    enum class LoopType { None, LoopCue, LoopPlaylist };
    DESCRIBE_NESTED_ENUM(LoopType, None, LoopCue, LoopPlaylist);
    enum class TransitionType { NewClipFromBeginning, SynchroniseClips };
    DESCRIBE_NESTED_ENUM(TransitionType, NewClipFromBeginning, SynchroniseClips);

    /// As a position: whichever track the loop type makes the next.
    static constexpr int Next = -1;

    void OnLoaded() override { Rewind(); }

    /// Moves to a position and gives its track; none if there is none.
    MusicCue* GetClip(int index);
    /// Goes back to before the first track, in a fresh order.
    void Rewind();
    /// Adds a track at the start or the end of the order of play.
    void Add(MusicCue* cue, bool atStart);
    int TrackCount() const { return static_cast<int>(m_tracks.size()); }

    std::vector<Ref<MusicCue>> m_tracks;
    float m_fadeInTime = 3;
    /// Also how long before a track's end the next one starts.
    float m_fadeOutTime = 3;
    /// Without it the new track waits until the old has faded out.
    bool m_crossfade = true;
    PlayOrder m_playOrder = PlayOrder::Sequential;
    LoopType m_loopType = LoopType::None;
    TransitionType m_transitionType = TransitionType::NewClipFromBeginning;
    /// -1 before the first track.
    int CurrentTrackIndex = -1;

private:
    void CreateTrackOrder();
    void ReShuffle();

    std::vector<int> m_order;

    DESCRIBE(MusicPlaylist, Asset, m_tracks, m_fadeInTime, m_fadeOutTime, m_crossfade, m_playOrder, m_loopType,
             m_transitionType);
};

} // namespace Stonefray
