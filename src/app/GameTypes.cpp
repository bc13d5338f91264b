#include "app/GameTypes.h"

#include "audio/AudioTypes.h"
#include "backend/BackendTypes.h"
#include "battle/ai/AITypes.h"
#include "battle/sim/SimTypes.h"
#include "battle/units/BlockAndSpellTypes.h"
#include "battle/units/UnitTypes.h"
#include "battle/view/BattleViewTypes.h"
#include "battle/view/input/BattleInputTypes.h"
#include "data/DataTypes.h"
#include "engine/EngineTypes.h"
#include "foundation/FoundationTypes.h"
#include "frontend/HubTypes.h"
#include "net/NetTypes.h"
#include "platform/PlatformTypes.h"
#include "services/Services.h"
#include "tutorial/TutorialTypes.h"
#include "ui/UIFrameworkTypes.h"
#include "ui/scroll/ScrollTypes.h"
#include "ui/widgets/effects/UIEffectTypes.h"
#include "ui/widgets/input/InputWidgetTypes.h"

#include <mutex>

namespace Stonefray {

void RegisterGameTypes() {
    // Once for the process: after it the descriptions are only read, by engines on any thread.
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterEngineTypes();
        RegisterAudioTypes();
        RegisterBackendTypes();
        RegisterServiceTypes();
        RegisterTutorialTypes();
        RegisterFoundationTypes();
        RegisterDataTypes();
        RegisterPlatformTypes();
        RegisterNetTypes();
        RegisterSimTypes();
        RegisterUnitTypes();
        RegisterBlockAndSpellTypes();
        RegisterAITypes();
        RegisterBattleViewTypes();
        RegisterBattleInputTypes();
        RegisterScrollTypes();
        RegisterInputWidgetTypes();
        RegisterUIEffectTypes();
        RegisterUIFrameworkTypes();
        RegisterHubTypes();
    });
}

} // namespace Stonefray
