#include "app/GameTypes.h"

#include "engine/EngineTypes.h"

namespace Stonefray {

void RegisterGameTypes() {
    RegisterEngineTypes();
}

} // namespace Stonefray
