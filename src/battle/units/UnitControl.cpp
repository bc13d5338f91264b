/*
 * Plays the shared visuals of a unit's arrival and of its hit on the wall, from settings held by
 * the current battle's one instance. Units pass in their position, side or progress, and nothing
 * about a single unit is stored here. The spawn effect is created through Effects, while wall hits
 * are borrowed from one pool per side and handed back after a delay.
 */
#include "battle/units/UnitControl.h"

#include "battle/sim/Battle.h"
#include "battle/sim/GameManager.h"
#include "battle/units/Effects.h"
#include "battle/units/conditions/ConfuseVisuals.h"
#include "engine/core/Scenes.h"
#include "foundation/ObjectPooler.h"

namespace Stonefray {

Ref<UnitControl> UnitControl::Instance() {
    return Battle::Current().Units();
}

void UnitControl::Validate(Lint& lint) const {
    for (const GameObject* effect :
         {m_UnitSpawnParticleEffect, m_UnitConfusedParticleEffect, m_UnitShieldedActiveEffect})
        Effects::RequireLookOnly(lint, *this, effect);
}

void UnitControl::PoseForDropIn(GameObject& model, Vector3 restingScale, float progress) const {
    constexpr float DropHeight = 4;
    const Vector3 place = model.LocalPosition();
    const float width = m_UnitFallXZCurve.Evaluate(progress);
    // Only the height is replaced; x and z stay as they were. One width serves both horizontal
    // axes, so the squash stays even.
    model.SetLocalPosition({place.x, DropHeight * m_UnitFallHeightCurve.Evaluate(progress), place.z});
    model.SetLocalScale(restingScale * Vector3(width, m_UnitFallYCurve.Evaluate(progress), width));
}

void UnitControl::ShowSpawnEffect(Vector3 position, bool forLocalPlayer) const {
    GameObject* effect = Effects::Show(m_UnitSpawnParticleEffect, position + Effects::AboveGround);
    if (!effect)
        return;
    effect->SetLocalScale(Vector3(0.5f));
    TellLooks(*effect, {LookEvent::Kind::Side, forLocalPlayer ? 1.0f : 0.0f});
}

void UnitControl::ShowWallHit(Vector3 position, bool byLocalPlayer) const {
    ObjectPooler* pool = byLocalPlayer ? LocalUnitHitEffect : OpponentUnitHitEffect;
    // While the simulation catches up, no effect is taken from the pool.
    GameObject* effect = pool && !GameManager::Instance()->IsSimulationCatchingUp() ? pool->GetObject() : nullptr;
    if (!effect)
        return;
    effect->SetPosition(position);
    effect->SetLocalRotation(Effects::FacingOf(GameManager::s_LocalPlayerIndex));
    // The effect may be gone when the delay ends, so the callback holds a Ref and checks it.
    pool->CallAfter(Effects::Seconds, [pooled = Ref(effect->GetComponent<PooledObject>())] {
        if (pooled)
            pooled->Recycle();
    });
}

} // namespace Stonefray
