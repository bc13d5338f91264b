#include "app/GameTypes.h"

#include "audio/AudioTypes.h"
#include "backend/BackendTypes.h"
#include "battle/ai/AITypes.h"
#include "battle/sim/SimTypes.h"
#include "battle/sim/commands/InstantCommands.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/units/BlockAndSpellTypes.h"
#include "battle/units/UnitTypes.h"
#include "battle/view/BattleViewTypes.h"
#include "battle/view/input/BattleInputTypes.h"
#include "data/DataTypes.h"
#include "data/GlobalConfig.h"
#include "data/TableLint.h"
#include "devtools/DevToolTypes.h"
#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Lint.h"
#include "engine/core/Named.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/models/Model.h"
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
namespace {

/// It runs before the objects' own checks, which may therefore rely on the tables.
void LintTables(Lint& lint) {
    for (std::string& mistake :
         FindTableMistakes(GlobalConfig::WithShippedTables(), MatchCommandLimits(), SpriteExists))
        lint.Error(std::move(mistake));
    // The tables and settings keep only the names of their pictures, so that they read without them.
    for (const auto& [name, place] : Named<Sprite>::Read())
        if (!SpriteExists(name))
            lint.Error(fmt::format("{}: there is no sprite {}", place, name));
    for (const auto& [name, place] : Named<Model>::Read())
        if (!Resources::Find<Model>(name))
            lint.Error(fmt::format("{}: there is no model {}", place, name));
}

} // namespace

bool SpriteExists(std::string_view name) {
    return Resources::Find<Sprite>(name) != nullptr;
}

CommandLimits MatchCommandLimits() {
    return {.cardsPerRange = 1 << UserCommandSpawn::CardIdBits,
            .maxLevelOrCost =
                std::min((1 << UserCommandSpawnUnit::CardLevelBits) - 1, (1 << UserCommandChargeMana::AmountBits) - 1)};
}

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
        // The tables must fit the simulation's commands, which the data below it cannot see.
        Engine::HookEveryThread([] { Lint::OnCheck.Add(&LintTables); });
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
        RegisterDevToolTypes();
    });
}

} // namespace Stonefray
