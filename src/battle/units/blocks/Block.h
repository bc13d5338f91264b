#pragma once

#include "battle/sim/CardDetailsComponent.h"
#include "battle/sim/board/FixedCollider.h"
#include "battle/units/combat/HealthComponent.h"
#include "battle/units/combat/TeamComponent.h"

namespace Stonefray {

class SoundCue;
struct BlockData;

/// Stands in one cell, stops units and takes their hits. What makes a block special is a further component.
class Block : public SimBehaviour {
public:
    Ref<BoardCell> m_Cell;
    /// Its index among BlockControl's types.
    int m_Type = -1;
    float m_AIDefenceFactor = 0;
    Ref<SoundCue> m_DestroyedSound, m_DamagedSound, m_SpawnSound;

    Ref<Stonefray::FixedTransform> FixedTransform;
    Ref<IFixedCollider> FixedCollider;
    Ref<HealthComponent> Health;
    Ref<TeamComponent> Team;
    Ref<CardDetailsComponent> CardDetails;

    /// Right after it is spawned.
    void Init(const BlockData& blockData, const Deck::Card& card, int ownerPlayerIndex);
    void SimGatherState(IBinarySerialiser& serialiser) const override;

private:
    void OnDeath(GameObject* attacker, DamageUtils::Flags flags);

    DESCRIBE(Block, SimBehaviour);
};

} // namespace Stonefray
