#include "engine/EngineTypes.h"

#include "engine/core/Asset.h"
#include "engine/core/Types.h"

namespace Stonefray {

void RegisterEngineTypes() {
    RegisterTypes<GameObject, Asset>();
}

} // namespace Stonefray
