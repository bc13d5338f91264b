#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioOutputTypes.h"
#include "engine/core/Asset.h"
#include "engine/core/Types.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/ToolkitTypes.h"

namespace Stonefray {

void RegisterEngineTypes() {
    RegisterTypes<GameObject, Asset>();
    RegisterAnimationTypes();
    RegisterAudioOutputTypes();
    RegisterRenderTypes();
    RegisterToolkitTypes();
}

} // namespace Stonefray
