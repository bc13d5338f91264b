#pragma once

#include "battle/sim/look/Look.h"
#include "engine/animation/Curve.h"

namespace Stonefray {

class ConfuseVisuals;
class ObjectPooler;
class Cue;
class UnitFrozenEffect;

/// The looks and sounds that all units share. The battle scene has one.
class UnitControl : public Component {
public:
    /// Looks that attach themselves when told to: the tower's follows its events, a unit's reads its unit.
    Ref<Look> ActorHealthBarTemplate, UnitHealthBarTemplate;
    Ref<GameObject> m_UnitSpawnParticleEffect;
    /// Takes a dead unit's place at once. Without one, the unit plays its death and sinks into the ground.
    Ref<GameObject> m_DeathEffect;
    /// The burst when a unit changes sides, and the countdown over its head.
    Ref<GameObject> m_UnitConfusedParticleEffect;
    Ref<ConfuseVisuals> m_UnitConfusedActiveEffect;
    Ref<GameObject> m_UnitShieldedActiveEffect;
    Ref<UnitFrozenEffect> m_FrozenEffect;
    Color m_FrozenColour;
    Color m_LocalPlayerColour, m_RemotePlayerColour;
    /// Each covers the model as far as its alpha says.
    Color m_LocalPlayerHurtFlashColour, m_RemotePlayerHurtFlashColour;
    /// Degrees by which models lean back, so that the camera sees more than the tops of their heads.
    float m_TiltUnitsAmount = 0;
    /// The drop-in's height and squash, from 0 to 1 in time.
    Curve m_UnitFallHeightCurve, m_UnitFallXZCurve, m_UnitFallYCurve;
    Ref<Cue> m_DefaultActivateSound, m_DefaultHurtSound, m_DefaultDeathSound, m_DefaultRunSound;
    Ref<Cue> m_ShieldSound, m_ShieldHitSound;
    /// The effects of a unit that reaches the wall, by whose unit it is.
    Ref<ObjectPooler> LocalUnitHitEffect, OpponentUnitHitEffect;

    /// None outside a battle.
    static Ref<UnitControl> Instance();

    void Validate(Lint& lint) const override;

    /// Places and squashes a model for a moment of its drop-in, from 0 to 1.
    void PoseForDropIn(GameObject& model, Vector3 restingScale, float progress) const;
    void ShowSpawnEffect(Vector3 position, bool forLocalPlayer) const;
    void ShowWallHit(Vector3 position, bool byLocalPlayer) const;

    DESCRIBE(UnitControl, Component, ActorHealthBarTemplate, UnitHealthBarTemplate, m_UnitSpawnParticleEffect,
             m_DeathEffect, m_UnitConfusedParticleEffect, m_UnitConfusedActiveEffect, m_UnitShieldedActiveEffect,
             m_FrozenEffect, m_FrozenColour, m_LocalPlayerColour, m_RemotePlayerColour, m_LocalPlayerHurtFlashColour,
             m_RemotePlayerHurtFlashColour, m_TiltUnitsAmount, m_UnitFallHeightCurve, m_UnitFallXZCurve,
             m_UnitFallYCurve, m_DefaultActivateSound, m_DefaultHurtSound, m_DefaultDeathSound, m_DefaultRunSound,
             m_ShieldSound, m_ShieldHitSound, LocalUnitHitEffect, OpponentUnitHitEffect);
};

} // namespace Stonefray
