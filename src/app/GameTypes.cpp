#include "app/GameTypes.h"

#include "engine/EngineTypes.h"
#include "foundation/FoundationTypes.h"

namespace Stonefray {

void RegisterGameTypes() {
    RegisterEngineTypes();
    RegisterFoundationTypes();
}

} // namespace Stonefray
