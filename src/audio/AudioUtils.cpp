/*
 * Fades a source frame by frame. Both fades share one ramp, and afterwards set the final state
 * themselves.
 */
#include "audio/AudioUtils.h"

namespace Stonefray::AudioUtils {
namespace {

Routine Ramp(Ref<AudioSource> source, float from, float to, float fadeTime) {
    for (float remaining = fadeTime; remaining > 0 && source && source->IsPlaying(); remaining -= Time::Delta()) {
        // One second into a two-second fade, 1 - 1/2 gives the midpoint.
        source->SetVolume(Lerp(from, to, 1 - remaining / fadeTime));
        co_await NextFrame();
    }
}

} // namespace

Routine FadeIn(Ref<AudioSource> source, float fadeTime) {
    if (!source)
        co_return;
    const float target = source->Volume();
    source->Play();
    co_await Ramp(source, 0, target, fadeTime);
    // The ramp stops just short of its end, and without a fade time sets nothing.
    if (source)
        source->SetVolume(target);
}

Routine FadeOut(Ref<AudioSource> source, float fadeTime) {
    if (source)
        co_await Ramp(source, source->Volume(), 0, fadeTime);
    if (source)
        source->Stop();
}

} // namespace Stonefray::AudioUtils
