#pragma once

// Lightning hits one target and then hops, after a short delay each time, to the nearest enemy unit that it has not
// hit yet. A unit's attack and a spell differ only in where the first hit and the side come from.

#include "battle/sim/look/Look.h"
#include "battle/units/attacks/AttackMethodInstant.h"
#include "battle/units/combat/DamageBlackboard.h"

namespace Stonefray {

/// The hopping that both kinds share.
class LightningChain {
public:
    void Init(const CardDetailsComponent& card) { m_maxChains = card.Stat(ChainStat).ToInt(); }
    /// Shows a hit and remembers it; the next hop starts from there.
    /// False, with nothing done, for a target that has no place on the board.
    bool OnHit(const FixVector3& sourcePosition, GameObject& target, const SimulationTick& tick);
    bool HasHit() const { return m_previousTargets.Count() > 0; }
    /// Counts down to the next hop.
    bool IsDue(const SimulationTick& tick) { return (m_chainTimer -= tick.m_FixedDeltaTime) <= 0; }
    /// Asked after a hop, so there is always at least one. False if that was the last.
    bool CountHop() { return ++m_currentChains < m_maxChains; }
    const FixVector3& LastTargetPosition() const { return m_lastTargetPosition; }
    /// Only the first unit of each cell is considered.
    GameObject* PickNewTarget(const FixVector3& from, int ownTeam) const;
    void GatherState(IBinarySerialiser& serialiser) const;

private:
    /// A bolt, told where it reaches.
    Ref<Look> ChainEffect;
    /// Spawned into the simulation at each target.
    Ref<GameObject> HitEffect;
    Ref<Cue> HitSound;
    std::string ChainStat = "lightning_chains";
    Fixed64 ChainDelay = Fixed64(3) / 10;
    /// How far a hop reaches to each side.
    int MaxChainLanes = 2, MaxChainRows = 3;

    DamageBlackboard m_previousTargets;
    FixVector3 m_lastTargetPosition;
    Fixed64 m_chainTimer;
    int m_maxChains = 0, m_currentChains = 0;

    DESCRIBE_RECORD(LightningChain, ChainEffect, HitEffect, HitSound, ChainStat, ChainDelay, MaxChainLanes,
                    MaxChainRows);
};

/// A unit's lightning. It follows its unit's side, and ends with that unit.
class LightningBehaviour : public IInstantAttackBehaviour, public ISimulatedObject {
public:
    void InitBehaviour(UnitBehaviour& owner) override;
    bool PerformAttack(const FixVector3& sourcePosition, GameObject* target, const SimulationTick& tick) override;

    std::string SimName() const override { return Owner().Name() + "|LightningBehaviour"; }
    void SimAwake() override {}
    void SimStart(const SimulationTick& tick) override {}
    void SimUpdate(const SimulationTick& tick) override;
    void SimLateUpdate(const SimulationTick& tick) override {}
    void SimOnDestroy() override {}
    void SimGatherState(IBinarySerialiser& serialiser) const override { m_Chain.GatherState(serialiser); }

private:
    LightningChain m_Chain;

    Ref<TeamComponent> Team;

    DESCRIBE(LightningBehaviour, IInstantAttackBehaviour, m_Chain);
};

/// Lightning that starts from a place on the board, at the nearest enemy unit.
class ChainLightning : public SimBehaviour {
public:
    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override { m_Chain.GatherState(serialiser); }

private:
    /// False if there is nobody left to hit.
    bool Chain(FixVector3 sourcePosition, const SimulationTick& tick);

    LightningChain m_Chain;
    std::string AttackStat = "attack";
    DamageUtils::Type DamageType = DamageUtils::Type::Generic;
    DamageUtils::Flags DamageFlags = DamageUtils::Flags::Default;

    Fixed64 m_damage;
    int m_teamIndex = TeamComponent::Uninitialised;

    DESCRIBE(ChainLightning, SimBehaviour, m_Chain, AttackStat, DamageType, DamageFlags);
};

} // namespace Stonefray
