#include "data/DataTypes.h"

#include "battle/ai/BaseAICardScript.h"
#include "data/AI_Persona.h"
#include "data/GlobalConfig.h"
#include "data/ItemColourTable.h"
#include "data/TableLint.h"
#include "data/TauntAssetTable.h"
#include "data/UnlockableItemsConfig.h"
#include "data/cards/CardPropertiesAsset.h"
#include "data/cards/CardSkins.h"
#include "data/cards/CardStatPropertiesAsset.h"
#include "engine/core/Lint.h"
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"

namespace Stonefray {

namespace {
/// It runs before the objects' own checks, which may therefore rely on the tables.
void LintTables(Lint& lint) {
    for (std::string& mistake : FindTableMistakes(GlobalConfig::WithShippedTables()))
        lint.Error(std::move(mistake));
}
} // namespace

void RegisterDataTypes() {
    RegisterTypes<GlobalConfig, DebugParams, AI_Persona, ChestAssetLinks, ItemColourTable, UnlockableItemsConfig,
                  TauntAsset, TauntAssetTable, TauntAssetLinks>();
    RegisterTypes<CardPropertiesAsset, BaseAICardScript, CardSkinAsset, CardSkinConfig, CardStatPropertiesAsset,
                  CardStatNumberFormatter, IntStatFormatter, FloatStatFormatter, MoveSpeedStatFormatter>();
    Lint::OnCheck.Add(&LintTables);
}

} // namespace Stonefray
