/*
 * A std::once_flag lets repeated or concurrent calls register the types just once.
 */
#include "engine/core/CoreTypes.h"

#include "engine/core/Asset.h"
#include "engine/core/Types.h"

#include <mutex>

namespace Stonefray {

void RegisterCoreTypes() {
    static std::once_flag once;
    std::call_once(once, [] { RegisterTypes<GameObject, Asset>(); });
}

} // namespace Stonefray
