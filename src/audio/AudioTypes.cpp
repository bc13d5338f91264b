/*
 * Hands the audio types to RegisterTypes in three groups: the manager with the sounds, the
 * animation and cue types, and the music. A new audio type that content should name belongs in one
 * of them.
 */
#include "audio/AudioTypes.h"

#include "audio/AudioManager.h"
#include "audio/MusicPlayer.h"
#include "audio/MusicTriggers.h"
#include "audio/SoundCue.h"
#include "audio/SoundCueTrack.h"
#include "audio/SoundCueTrigger.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Types.h"

namespace Stonefray {

void RegisterAudioTypes() {
    RegisterTypes<AudioManager, AudioMuter, ISound, SoundClip, SoundCue>();
    RegisterTypes<AnimAudioResetter, AnimSound, SoundCuePlayableAsset, SoundCueTrack, SoundCueTrigger>();
    RegisterTypes<MusicCue, MusicCueTrigger, MusicOverride, MusicPlayer, MusicPlayerController, MusicPlaylist,
                  MusicPlaylistTrigger>();
}

} // namespace Stonefray
