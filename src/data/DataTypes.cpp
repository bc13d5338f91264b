/*
 * Registers the data layer's assets and helper types with the engine in two groups: general
 * configuration and taunts, then cards with the formatters of their stats.
 */
#include "data/DataTypes.h"

#include "data/AI_Persona.h"
#include "data/GlobalConfig.h"
#include "data/ItemColourTable.h"
#include "data/TauntAssetTable.h"
#include "data/UnlockableItemsConfig.h"
#include "data/cards/BaseAICardScript.h"
#include "data/cards/CardPropertiesAsset.h"
#include "data/cards/CardSkins.h"
#include "data/cards/CardStatPropertiesAsset.h"
#include "engine/core/Types.h"

namespace Stonefray {

// A new type in this layer has to join one of these lists to be registered here.
void RegisterDataTypes() {
    RegisterTypes<GlobalConfig, DebugParams, AI_Persona, ChestAssetLinks, ItemColourTable, UnlockableItemsConfig,
                  TauntAsset, TauntAssetTable, TauntAssetLinks>();
    RegisterTypes<CardPropertiesAsset, BaseAICardScript, CardSkinAsset, CardSkinConfig, CardStatPropertiesAsset,
                  CardStatNumberFormatter, IntStatFormatter, FloatStatFormatter, MoveSpeedStatFormatter>();
}

} // namespace Stonefray
