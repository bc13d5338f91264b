/*
 * Registers the component types of blocks, their effects and spells with the engine, all through
 * one call. RegisterTypes takes them as template arguments, so the headers above the function have
 * to declare every name in the lists. A further type joins by adding its header and putting its
 * name in one of the calls.
 */
#include "battle/units/BlockAndSpellTypes.h"

#include "battle/sim/look/Cue.h"
#include "battle/units/attacks/Projectiles.h"
#include "battle/units/blocks/Block.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/units/blocks/BoardChangers.h"
#include "battle/units/blocks/LineAbilities.h"
#include "battle/units/blocks/SupportBlocks.h"
#include "battle/units/effects/AreaDamage.h"
#include "battle/units/effects/Auras.h"
#include "battle/units/effects/AutoDestroy.h"
#include "battle/units/effects/FreezeUnit.h"
#include "battle/units/spells/IceLaneInstance.h"
#include "battle/units/spells/PlayerLaunchedProjectile.h"
#include "battle/units/spells/Rollers.h"
#include "battle/units/spells/RowLaserBehaviour.h"
#include "battle/units/spells/Summoners.h"
#include "battle/units/tower/TowerCannonBehaviour.h"
#include "engine/core/Types.h"

namespace Stonefray {

// The calls sort the types into blocks, line abilities, effects, projectiles with the tower
// cannon, and spells. None uses a result of another.
void RegisterBlockAndSpellTypes() {
    RegisterTypes<Block, BlockControl, TrapBlockBehaviour, StoneWallBlockBehaviour, UpgradeBlock, ManaBlockBehaviour,
                  ManaStealBlockBehaviour, ZipBlockBehaviour, ShieldRadiusBlockBehaviour, HealRadiusBlockBehaviour>();
    RegisterTypes<UpgradeCompleteLine, BrickAbilityWallDamage, Earthquake>();
    RegisterTypes<AutoDestroy, DamageAreaOfEffect, DamageOnContact, AreaDamagePerSecond, AreaUnitSpeedModifier,
                  AttackCooldownModifier, FreezeUnit>();
    RegisterTypes<FireballBehaviour, ThrownBombBehaviour, TowerCannonBehaviour, TowerCannonVisual>();
    RegisterTypes<BoulderBehaviour, SpikedRollerBehaviour, RowLaserBehaviour, PlayerLaunchedProjectile, IceLaneInstance,
                  MinionSpawner, SkellySpawner, GridSpawner>();
}

} // namespace Stonefray
