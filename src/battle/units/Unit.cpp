/*
 * Sets a freshly spawned unit up from its card and answers questions about its cells and strength.
 * Init finds the parts in the object's children and then writes the card's numbers into them, so
 * nearly everything else here, and UnitBehaviour, which copies these parts, relies on it having
 * run.
 */
#include "battle/units/Unit.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/UnitControl.h"
#include "battle/units/attacks/AttackingSubBehaviour.h"
#include "data/cards/CardPropertiesAsset.h"
#include "data/cards/Deck.h"

namespace Stonefray {

void Unit::Init(int x, int z, int ownerPlayerIndex, const Deck::Card& card) {
    FixedTransform = GetComponentInChildren<Stonefray::FixedTransform>();
    Health = GetComponentInChildren<HealthComponent>();
    Team = GetComponentInChildren<TeamComponent>();
    CardDetails = GetComponentInChildren<CardDetailsComponent>();
    FixedCollider = GetComponentInChildren<FixedBoxCollider>();
    UnitBehaviour = GetComponentInChildren<Stonefray::UnitBehaviour>();

    Health->HitPoints = Health->MaxHitPoints = card.HitPoints;
    Health->TakeDamageFlags = DamageUtils::TakeDamageFlags::TakeDamageAsUnit;
    Team->SetOwnerPlayerIndex(ownerPlayerIndex);
    // The card goes in before the Stat calls below, which read from it.
    CardDetails->m_Card = card;

    // Current and target cell start out the same. The first march update finds the unit inside its
    // target and moves that on: from row 3 with direction 1, to row 4.
    m_CurrentLane = m_TargetLane = x;
    m_CurrentRow = m_TargetRow = z;
    m_TargetPosition = FixedTransform->m_Position;
    m_Duration = CardDetails->Stat("duration", m_Duration);
    m_IgnoreQueues = card.Details()->PlacementOptions().m_IgnoreUnitQueue;
    m_WallDamage = CardDetails->Stat("wall_damage", m_WallDamage).ToInt();
    m_MoveSpeed = GameManager::GameMode().Units().base_speed * CardDetails->Stat("move_speed", m_MoveSpeed);
}

void Unit::AddHealthBar() {
    // A second call adds no second bar.
    if (m_HealthBar)
        return;
    if ((m_HealthBar = Instantiate(UnitControl::Instance()->UnitHealthBarTemplate, &Owner())))
        TellLook(m_HealthBar, {LookEvent::Kind::Attached, m_HealthBarHeight});
}

BoardCell* Unit::GetCell() const {
    return GameBoard::Instance()->GetCell(m_CurrentLane, m_CurrentRow);
}

BoardCell* Unit::GetTargetCell() const {
    return GameBoard::Instance()->GetCell(m_TargetLane, m_TargetRow);
}

Fixed64 Unit::DamagePerSecond() const {
    if (UnitBehaviour->Attacks().empty())
        return 0;
    // Reads the first attack alone, even if the unit has several.
    const IUnitAttackMethod& method = UnitBehaviour->Attacks().front()->Method();
    // An attack of 30 with a cooldown of 1.5 seconds gives 20. The test keeps a cooldown of 0 from
    // being divided by.
    return method.AttackCooldown() > 0 ? method.Attack() / method.AttackCooldown() : 0;
}

} // namespace Stonefray
