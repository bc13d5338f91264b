/*
 * Passes the log file and object pool types to the engine's type registration.
 */
#include "foundation/FoundationTypes.h"

#include "engine/core/Types.h"
#include "foundation/LogFile.h"
#include "foundation/ObjectPooler.h"

namespace Stonefray {

void RegisterFoundationTypes() {
    RegisterTypes<LogFile, ObjectPooler, PooledObject>();
}

} // namespace Stonefray
