#pragma once

#include "engine/audio/AudioSource.h"

/// Fades of one source, in game time. Each ends early if the source stops.
namespace Stonefray::AudioUtils {

/// Starts the source, and rises from silence to the volume that it had.
Routine FadeIn(Ref<AudioSource> source, float fadeTime);
/// Falls to silence and stops the source.
Routine FadeOut(Ref<AudioSource> source, float fadeTime);

} // namespace Stonefray::AudioUtils
