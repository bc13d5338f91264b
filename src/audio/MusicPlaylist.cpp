/*
 * Steps through tracks by position. A shuffle mixes only m_order, a list of indices into m_tracks,
 * which must therefore match the tracks in length: Rewind rebuilds it and Add extends it.
 */
#include "audio/MusicPlaylist.h"

#include <numeric>

namespace Stonefray {

MusicCue* MusicPlaylist::GetClip(int index) {
    if (m_tracks.empty())
        return nullptr;
    // With three tracks in a looping playlist, Next goes from 2 to 0, and from -1 to 0 as well.
    // Without looping it runs past the end, which gives null below.
    if (index != Next)
        CurrentTrackIndex = index;
    else if (m_loopType == LoopType::LoopCue)
        CurrentTrackIndex = std::max(CurrentTrackIndex, 0);
    else if (m_loopType == LoopType::LoopPlaylist)
        CurrentTrackIndex = (CurrentTrackIndex + 1) % TrackCount();
    else
        ++CurrentTrackIndex;

    if (CurrentTrackIndex < 0 || CurrentTrackIndex >= TrackCount())
        return nullptr;
    return m_tracks[m_playOrder == PlayOrder::Shuffled ? m_order.at(CurrentTrackIndex) : CurrentTrackIndex];
}

void MusicPlaylist::Rewind() {
    CurrentTrackIndex = -1;
    CreateTrackOrder();
    ReShuffle();
}

void MusicPlaylist::Add(MusicCue* cue, bool atStart) {
    const int place = atStart ? 0 : TrackCount();
    // Indices at or behind the new track move up by one first. Adding at the start turns the order
    // 2, 0, 1 into 3, 1, 2, and then into 0, 3, 1, 2.
    for (int& track : m_order)
        if (track >= place)
            ++track;
    m_order.insert(m_order.begin() + place, place);
    m_tracks.insert(m_tracks.begin() + place, cue);
}

void MusicPlaylist::CreateTrackOrder() {
    m_order.resize(m_tracks.size());
    std::iota(m_order.begin(), m_order.end(), 0);
}

void MusicPlaylist::ReShuffle() {
    if (m_playOrder != PlayOrder::Shuffled)
        return;
    for (int place = 0; place < TrackCount(); ++place)
        std::swap(m_order[place], m_order[Random::Range(place, TrackCount())]);
}

} // namespace Stonefray
