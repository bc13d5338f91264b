/*
 * Registers the audio types and the clip loader, and hooks sound into the engine's frame, pause
 * and quit.
 */
#include "engine/audio/AudioOutputTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Types.h"

namespace Stonefray {

void RegisterAudioOutputTypes() {
    RegisterTypes<AudioClip, AudioListener, AudioMixerGroup, AudioSource>();
    Resources::RegisterLoader<AudioClip>(&AudioClip::Load);
    Engine::HookEveryThread([] {
        Engine::OnAnimate.Add(&AudioSource::AdvanceAll);
        Engine::OnPause.Add(&AudioOutput::SetPaused);
        // An engine that did not open the device leaves it open when it quits.
        Engine::OnQuit.Add(&AudioOutput::CloseIfOpenedHere);
    });
}

} // namespace Stonefray
