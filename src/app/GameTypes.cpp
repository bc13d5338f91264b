#include "app/GameTypes.h"

#include "audio/AudioTypes.h"
#include "data/DataTypes.h"
#include "engine/EngineTypes.h"
#include "foundation/FoundationTypes.h"
#include "platform/PlatformTypes.h"

namespace Stonefray {

void RegisterGameTypes() {
    RegisterEngineTypes();
    RegisterAudioTypes();
    RegisterFoundationTypes();
    RegisterDataTypes();
    RegisterPlatformTypes();
}

} // namespace Stonefray
