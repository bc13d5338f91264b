#pragma once

#include "battle/sim/CardDetailsComponent.h"
#include "battle/sim/board/FixedCollider.h"
#include "battle/sim/look/Look.h"
#include "battle/units/combat/HealthComponent.h"
#include "battle/units/combat/TeamComponent.h"

namespace Stonefray {

class Cue;
struct BlockData;

/// Stands in one cell, stops units and takes their hits. What makes a block special is a further component, or the
/// residual that its type leaves behind.
class Block : public SimBehaviour {
public:
    Ref<BoardCell> m_Cell;
    /// Its index among BlockControl's types.
    int m_Type = -1;
    float m_AIDefenceFactor = 0;
    Ref<Cue> m_DestroyedSound, m_DamagedSound, m_SpawnSound;
    /// Set by a block type's template. None of the block's own rules waits on it.
    Fixed64 DamageDelay = Fixed64::One;

    Ref<Stonefray::FixedTransform> FixedTransform;
    Ref<IFixedCollider> FixedCollider;
    Ref<HealthComponent> Health;
    Ref<TeamComponent> Team;
    Ref<CardDetailsComponent> CardDetails;

    /// Right after it is spawned.
    void Init(const BlockData& blockData, const Deck::Card& card, int ownerPlayerIndex);
    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;
    void Validate(Lint& lint) const override;

private:
    void UseFixedHits(int hits);
    void OnDamaged(GameObject* attacker, Fixed64 amount, DamageUtils::Type type, DamageUtils::Flags flags);
    void OnHealed(GameObject* healer, Fixed64 amount);
    void OnDeath(GameObject* attacker, DamageUtils::Flags flags);
    void UpdateVisualForHealth();

    /// Its model, which shows its damage.
    Ref<Look> m_Look;
    /// Since its damaged sound last played.
    int m_FramesSinceDPS = 0;

    DESCRIBE(Block, SimBehaviour, DamageDelay);
};

} // namespace Stonefray
