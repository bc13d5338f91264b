/*
 * Makes a unit stop and heal one friend at a time. ShouldBegin waits for the cooldown and picks
 * the patient, the first StateUpdate heals it, and the later ones count down the pause. Completion
 * sets the time from which the next search is allowed.
 */
#include "battle/units/states/UnitState_HealUnits.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/look/Cue.h"

namespace Stonefray {

void UnitState_HealUnits::Init(Unit& unit) {
    m_HealHitPoints = unit.CardDetails->Stat("heal_hitpoints");
    m_CooldownSeconds = unit.CardDetails->Stat("heal_cooldown");
}

bool UnitState_HealUnits::ShouldBegin(UnitBehaviour& behaviour, const SimulationTick& tick) {
    if (tick.m_GameManager->GameTime() < m_NextAllowedTime)
        return false;
    const BoardCell* under = CellAhead(behaviour, 0);
    m_TargetUnit = under ? FindMostHurt(behaviour, *under) : nullptr;
    return static_cast<bool>(m_TargetUnit);
}

void UnitState_HealUnits::OnBegin(UnitBehaviour& behaviour) {
    behaviour.TriggerAnimation("Attack");
    // Still true from the last heal. Left so, the new one would count as complete at once.
    m_IsComplete = false;
    m_Wait = m_TimeToHeal;
}

// The exchange below empties m_TargetUnit, so the heal happens once and the pause starts counting
// on the next update. With no living patient it starts on this one.
void UnitState_HealUnits::StateUpdate(UnitBehaviour& behaviour, const SimulationTick& tick) {
    constexpr Fixed64 EffectSeconds = 3;
    constexpr FixVector3 AboveGround(0, Fixed64::One / 10, 0);
    // The patient may have fallen since it was chosen, and healing would raise it again.
    if (const UnitBehaviour* patient = std::exchange(m_TargetUnit, nullptr); patient && patient->IsAlive()) {
        patient->Health->Heal(&Owner(), m_HealHitPoints);
        behaviour.PlaySound(m_UnitHealedSound);
        tick.m_Simulation->Destroy(tick.m_Simulation->Spawn(m_HealEffect, patient->Position() + AboveGround),
                                   EffectSeconds);
    } else if ((m_Wait -= tick.m_FixedDeltaTime) <= 0) {
        m_IsComplete = true;
        // At a clock of 20 and a cooldown of 5, the next search is at 25. A state cut short during
        // its pause never gets here and sets no new cooldown.
        m_NextAllowedTime = tick.m_GameManager->GameTime() + m_CooldownSeconds;
    }
}

UnitBehaviour* UnitState_HealUnits::FindMostHurt(const UnitBehaviour& healer, const BoardCell& under) const {
    const GameBoard& board = *GameBoard::Instance();
    const int direction = healer.Team->GetDirection();
    UnitBehaviour* mostHurt = nullptr;
    // Starting at 1 with a strict comparison leaves out units at full health.
    Fixed64 lowestShare = 1;
    for (int lane = under.m_CellX - m_NumLanesEachSide; lane <= under.m_CellX + m_NumLanesEachSide; ++lane) {
        for (int ahead = 0; ahead < m_Range; ++ahead) {
            const BoardCell* cell = board.GetCell(lane, under.m_CellZ + ahead * direction);
            // Rows further on are off the board as well.
            if (!cell)
                break;
            for (const Ref<IFixedCollider>& collider : cell->m_Objects) {
                auto* unit = collider->GetComponent<UnitBehaviour>();
                if (!unit || unit == &healer || !unit->IsAlive() ||
                    unit->Team->OwnerPlayerIndex() != healer.Team->OwnerPlayerIndex())
                    continue;
                // By share, not by points: 50 of 200 is 0.25 and goes before 30 of 100.
                if (const Fixed64 share = unit->Health->HitPoints / unit->Health->MaxHitPoints; share < lowestShare) {
                    lowestShare = share;
                    mostHurt = unit;
                }
            }
        }
    }
    return mostHurt;
}

} // namespace Stonefray
