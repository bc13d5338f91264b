#include "app/GameTypes.h"

#include "data/DataTypes.h"
#include "engine/EngineTypes.h"
#include "foundation/FoundationTypes.h"

namespace Stonefray {

void RegisterGameTypes() {
    RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterDataTypes();
}

} // namespace Stonefray
