/*
 * Registers the engine's types by calling each module's own registration in turn, the core's first
 * and the UI toolkit's last.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioOutputTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/ToolkitTypes.h"

namespace Stonefray {

void RegisterEngineTypes() {
    RegisterCoreTypes();
    RegisterAnimationTypes();
    RegisterAudioOutputTypes();
    RegisterRenderTypes();
    RegisterToolkitTypes();
}

} // namespace Stonefray
