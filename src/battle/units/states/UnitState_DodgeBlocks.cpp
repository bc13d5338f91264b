/*
 * Takes a marching unit out of play and puts it back one lane over, in the same row. ShouldBegin
 * does the whole start itself: it finds a free side, notes where to reappear and makes the unit
 * vanish. StateUpdate then counts down the delay, and Reappear runs from there or, if the state is
 * cut short first, from OnEnd.
 */
#include "battle/units/states/UnitState_DodgeBlocks.h"

#include "battle/sim/Simulation.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/Effects.h"
#include "battle/units/blocks/Block.h"

namespace Stonefray {

bool UnitState_DodgeBlocks::ShouldBegin(UnitBehaviour& behaviour, const SimulationTick& tick) {
    const BoardCell* ahead = behaviour.State() == UnitBehaviour::UnitState::March ? CellAhead(behaviour, 1) : nullptr;
    if (!ahead || !ahead->m_Block || TeamComponent::AreSameTeam(behaviour.Team, &ahead->m_Block->Owner()))
        return false;
    // Not null, since a cell ahead is found only from a cell under the unit.
    const BoardCell& under = *CellAhead(behaviour, 0);
    const int side = ChooseSide(under, *ahead, tick);
    if (side == 0)
        return false;

    const BoardCell& beside = *GameBoard::Instance()->GetCell(under.m_CellX + side, under.m_CellZ);
    behaviour.TargetCell(beside);
    // Taken before Vanish moves the unit away. Only x changes, so the dodge gains no ground along
    // the lane.
    m_target = behaviour.Position();
    m_target.x = beside.Position().x;
    Vanish(behaviour, under);
    return true;
}

void UnitState_DodgeBlocks::StateUpdate(UnitBehaviour& behaviour, const SimulationTick& tick) {
    if ((m_reappearTimer -= tick.m_FixedDeltaTime) <= 0)
        Reappear(behaviour);
}

void UnitState_DodgeBlocks::OnEnd(UnitBehaviour& behaviour) {
    // After a normal end m_Done is already set, and a second Reappear would show the smoke again.
    if (!m_Done)
        Reappear(behaviour);
}

void UnitState_DodgeBlocks::Validate(Lint& lint) const {
    Effects::RequireLookOnly(lint, *this, LogTemplate);
    Effects::RequireLookOnly(lint, *this, SmokeTemplate);
}

int UnitState_DodgeBlocks::ChooseSide(const BoardCell& under, const BoardCell& blocked, const SimulationTick& tick) {
    const GameBoard& board = *GameBoard::Instance();
    // The cell diagonally ahead must have no block either, or the unit would come out in front of
    // another one.
    const auto isFree = [&](int side) {
        const BoardCell* beside = board.GetCell(under.m_CellX + side, under.m_CellZ);
        return beside && !beside->m_Block && !HoldsUnit(*beside) &&
               !board.GetCell(beside->m_CellX, blocked.m_CellZ)->m_Block;
    };
    const bool lower = isFree(-1), higher = isFree(1);
    // 0 to 50 picks the higher lane, which makes it very slightly the likelier.
    if (lower && higher)
        return tick.m_Simulation->RandomRange(0, 100) <= 50 ? 1 : -1;
    return higher ? 1 : lower ? -1 : 0;
}

void UnitState_DodgeBlocks::Vanish(UnitBehaviour& behaviour, const BoardCell& under) {
    // Out of every cell, and so out of reach and out of sight.
    constexpr Fixed64 FarAway = -1000;
    behaviour.TriggerAnimation("Idle");
    behaviour.PlaySound(m_DodgeSound);
    Effects::Show(LogTemplate, under.Position().ToVector3());
    Effects::Show(SmokeTemplate, behaviour.Position().ToVector3());
    behaviour.Unit->m_TargetPosition = m_target;
    // Only z is sent away. The unit may walk on meanwhile, but Reappear sets the whole position
    // and so discards that.
    behaviour.FixedTransform->m_Position.z = FarAway;
    m_reappearTimer = ReappearDelay;
    m_Done = false;
}

void UnitState_DodgeBlocks::Reappear(UnitBehaviour& behaviour) {
    behaviour.FixedTransform->m_Position = m_target;
    behaviour.Unit->m_CurrentLane = behaviour.Unit->m_TargetLane;
    Effects::Show(SmokeTemplate, m_target.ToVector3());
    m_Done = true;
}

} // namespace Stonefray
