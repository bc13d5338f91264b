/*
 * Registers BackendSdk with the engine's types.
 */
#include "platform/PlatformTypes.h"

#include "engine/core/Types.h"
#include "platform/backend/BackendSdk.h"

namespace Stonefray {

void RegisterPlatformTypes() {
    RegisterTypes<BackendSdk>();
}

} // namespace Stonefray
