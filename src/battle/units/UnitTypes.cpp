/*
 * Announces the unit code's types to the engine in one call, grouped into the core parts of a
 * unit, attacks, lightning, custom states, and conditions with the smokescreen. The same call
 * hooks the unit card checks into the lint. It keeps no state of its own.
 */
#include "battle/units/UnitTypes.h"

#include "battle/sim/look/Cue.h"
#include "battle/units/UnitCardLint.h"
#include "battle/units/UnitControl.h"
#include "battle/units/attacks/AttackAreaDamage.h"
#include "battle/units/attacks/AttackMethodMelee.h"
#include "battle/units/attacks/AttackMethodProjectile.h"
#include "battle/units/attacks/AttackingSubBehaviour.h"
#include "battle/units/attacks/Lightning.h"
#include "battle/units/attacks/Projectiles.h"
#include "battle/units/conditions/ConditionManager.h"
#include "battle/units/conditions/ConfuseOnContact.h"
#include "battle/units/conditions/ConfuseVisuals.h"
#include "battle/units/conditions/DisguiseBehaviour.h"
#include "battle/units/conditions/Shieldable.h"
#include "battle/units/conditions/UnitFrozenEffect.h"
#include "battle/units/spells/Smokescreen.h"
#include "battle/units/states/UnitState_DodgeBlocks.h"
#include "battle/units/states/UnitState_HealUnits.h"
#include "battle/units/states/UnitState_JumpBlocks.h"
#include "battle/units/states/UnitState_LayEgg.h"
#include "battle/units/states/UnitState_RepairBlock.h"
#include "engine/core/Engine.h"
#include "engine/core/Lint.h"
#include "engine/core/Types.h"
#include "foundation/ObjectPooler.h"

namespace Stonefray {

void RegisterUnitTypes() {
    // Each type is a template argument, so its header must be included, directly or through
    // another, before it can be listed. A new unit type goes into the group it belongs to.
    RegisterTypes<TeamComponent, HealthComponent, Unit, UnitBehaviour, UnitBehaviourStatModifiers, UnitSkinner,
                  UnitControl>();
    RegisterTypes<AttackingSubBehaviour, AttackingSubBehaviourNoAnimator, AttackMethodMelee,
                  AttackMethodMeleeFixedBlockHits, AttackMethodProjectile, AttackMethodFiniteProjectile,
                  AttackMethodInstant, AttackAreaDamage>();
    RegisterTypes<LightningBehaviour, ChainLightning>();
    RegisterTypes<UnitState_DodgeBlocks, UnitState_HealUnits, UnitState_JumpBlocks, UnitState_LayEgg,
                  UnitState_RepairBlock>();
    RegisterTypes<ConditionManager, Confusable, Shieldable, Pushable, ConfuseOnContact, ConfuseVisuals,
                  UnitFrozenEffect, DisguiseBehaviour, Smokescreen>();
    // The check is added to OnCheck inside a hook for every thread, not directly here. The lambda
    // captures nothing, so it doesn't depend on this call still running.
    Engine::HookEveryThread([] { Lint::OnCheck.Add(&LintUnitCards); });
}

} // namespace Stonefray
