/*
 * Makes lightning strike a target and hop onward from it. LightningChain keeps the timer, the hop
 * count and the targets already hit; LightningBehaviour and ChainLightning deal the damage
 * themselves and then report it through OnHit. That call must come before the next search, because
 * it sets where the search starts and whom it leaves out. When a hop finds nobody or the count is
 * used up, the owner destroys itself.
 */
#include "battle/units/attacks/Lightning.h"

#include "battle/sim/Simulation.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/Effects.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {
namespace {

constexpr Fixed64 HitEffectSeconds = 1;

// Accepts a null cell, so the search can pass on whatever GetCell returns.
const UnitBehaviour* FirstUnitIn(const BoardCell* cell) {
    if (cell)
        for (const Ref<IFixedCollider>& collider : cell->m_Objects)
            if (const auto* unit = collider->GetComponent<UnitBehaviour>(); unit && unit->Enabled())
                return unit;
    return nullptr;
}

} // namespace

bool LightningChain::OnHit(const FixVector3& sourcePosition, GameObject& target, const SimulationTick& tick) {
    const Ref<FixedTransform> place = target.GetComponent<FixedTransform>();
    if (!place)
        return false;
    const Vector3 from = sourcePosition.ToVector3();
    m_lastTargetPosition = place->m_Position;
    m_previousTargets.AddTarget(target);
    m_chainTimer = ChainDelay;

    tick.m_Simulation->Destroy(tick.m_Simulation->Spawn(HitEffect, m_lastTargetPosition), HitEffectSeconds);
    PlayCue(HitSound, m_lastTargetPosition.ToVector3());
    // The bolt is drawn at the source and told to reach the target, while the hit effect sits at
    // the target and is destroyed after HitEffectSeconds.
    if (const GameObject* bolt = ChainEffect ? Effects::Show(&ChainEffect->Owner(), from) : nullptr)
        TellLooks(*bolt, {.kind = LookEvent::Kind::Reach, .at = m_lastTargetPosition.ToVector3()});
    return true;
}

GameObject* LightningChain::PickNewTarget(const FixVector3& from, int ownTeam) const {
    const GameBoard& board = *GameBoard::Instance();
    const auto [lane, row] = board.GetCellCoordForPosition(from);
    GameObject* nearest = nullptr;
    Fixed64 best;
    // The reach is a block of cells, not a circle: 2 lanes and 3 rows to each side make 5 by 7, or
    // 35 cells.
    for (int x = lane - MaxChainLanes; x <= lane + MaxChainLanes; ++x) {
        for (int z = row - MaxChainRows; z <= row + MaxChainRows; ++z) {
            const UnitBehaviour* unit = FirstUnitIn(board.GetCell(x, z));
            if (!unit || unit->Team->OwnerPlayerIndex() == ownTeam || m_previousTargets.HasTarget(unit->Owner()))
                continue;
            // Squared distances are enough to compare. On a tie the first one scanned stays, so
            // the lower lane wins, then the lower row.
            if (const Fixed64 distance = (unit->Position() - from).squareMagnitude(); !nearest || distance < best) {
                best = distance;
                nearest = &unit->Owner();
            }
        }
    }
    return nearest;
}

void LightningChain::GatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(m_currentChains);
    serialiser.Serialise(m_chainTimer);
}

void LightningBehaviour::InitBehaviour(UnitBehaviour& owner) {
    IInstantAttackBehaviour::InitBehaviour(owner);
    Team = owner.Team;
    m_Chain.Init(*owner.CardDetails);
}

bool LightningBehaviour::PerformAttack(const FixVector3& sourcePosition, GameObject* target,
                                       const SimulationTick& tick) {
    // The base returns false for a null target, which keeps the dereference from being reached. A
    // target with health but no transform is still damaged, yet ends the chain.
    return IInstantAttackBehaviour::PerformAttack(sourcePosition, target, tick) &&
           m_Chain.OnHit(sourcePosition, *target, tick);
}

void LightningBehaviour::SimUpdate(const SimulationTick& tick) {
    if (!m_ownerObject)
        return tick.m_Simulation->Destroy(&Owner());
    if (!m_Chain.IsDue(tick))
        return;
    const FixVector3 from = m_Chain.LastTargetPosition();
    // The first hit is not counted, only the hops after it. With a limit of 3, the counts 1 and 2
    // go on and 3 ends it, so up to four targets are hit.
    if (!PerformAttack(from, m_Chain.PickNewTarget(from, Team->OwnerPlayerIndex()), tick) || !m_Chain.CountHop())
        tick.m_Simulation->Destroy(&Owner());
}

void ChainLightning::SimStart(const SimulationTick& tick) {
    const Ref<CardDetailsComponent> card = GetComponent<CardDetailsComponent>();
    m_Chain.Init(*card);
    m_damage = card->Details()->GetAttackStat(AttackStat, card->Level());
    // The side is stored as a number at the start, so a later change of team does not alter whom
    // the spell hits.
    m_teamIndex = Ref(GetComponent<TeamComponent>())->OwnerPlayerIndex();
    if (!Chain(Ref(GetComponent<FixedTransform>())->m_Position, tick))
        tick.m_Simulation->Destroy(&Owner());
}

void ChainLightning::SimUpdate(const SimulationTick& tick) {
    // IsDue stands first because it also advances the timer, and must run every tick. HasHit
    // prevents a hop from a position that no hit has set.
    if (m_Chain.IsDue(tick) && m_Chain.HasHit() && !(Chain(m_Chain.LastTargetPosition(), tick) && m_Chain.CountHop()))
        tick.m_Simulation->Destroy(&Owner());
}

bool ChainLightning::Chain(FixVector3 sourcePosition, const SimulationTick& tick) {
    GameObject* target = m_Chain.PickNewTarget(sourcePosition, m_teamIndex);
    const Ref<HealthComponent> health = HealthComponent::Of(target);
    if (!health)
        return false;
    health->Damage(&Owner(), m_damage, DamageType, DamageFlags);
    return m_Chain.OnHit(sourcePosition, *target, tick);
}

} // namespace Stonefray
