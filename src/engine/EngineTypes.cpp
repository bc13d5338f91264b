#include "engine/EngineTypes.h"

#include "engine/core/Asset.h"
#include "engine/core/Types.h"
#include "engine/render/RenderTypes.h"

namespace Stonefray {

void RegisterEngineTypes() {
    RegisterTypes<GameObject, Asset>();
    RegisterRenderTypes();
}

} // namespace Stonefray
