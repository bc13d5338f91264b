/*
 * Carries a marching unit over an enemy block to a free cell beyond it. ShouldBegin only looks
 * ahead and fixes the landing point. OnBegin notes the start, and each StateUpdate places the unit
 * between the two, with its height from a curve. Once the jump is complete, Land makes the landing
 * point the unit's new target.
 */
#include "battle/units/states/UnitState_JumpBlocks.h"

#include "battle/sim/board/GameBoard.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/Effects.h"
#include "battle/units/blocks/Block.h"
#include "engine/core/Lint.h"
#include "foundation/MathFixed.h"

namespace Stonefray {

bool UnitState_JumpBlocks::ShouldBegin(UnitBehaviour& behaviour, const SimulationTick& tick) {
    // Further than a blow reaches, so that the unit leaps before it could start to fight the block.
    constexpr Fixed64 LookAhead = Fixed64(7) / 10;
    if (behaviour.State() != UnitBehaviour::UnitState::March)
        return false;
    const GameBoard& board = *GameBoard::Instance();
    const int direction = behaviour.Team->GetDirection();
    const BoardCell* blocked = board.GetCellForPosition(behaviour.Position() + FixVector3(0, 0, LookAhead * direction));
    if (!blocked || !blocked->m_Block || TeamComponent::AreSameTeam(behaviour.Team, &blocked->m_Block->Owner()))
        return false;
    // Counted from the block's row, not the unit's: a distance of 1 lands right behind the block.
    const BoardCell* landing = board.GetCell(blocked->m_CellX, blocked->m_CellZ + m_JumpDistance * direction);
    if (!landing || landing->m_Block || HoldsUnit(*landing))
        return false;
    m_JumpTarget = landing->Position();
    return true;
}

void UnitState_JumpBlocks::OnBegin(UnitBehaviour& behaviour) {
    m_JumpStartPosition = behaviour.Position();
    m_JumpFraction = 0;
    behaviour.TriggerAnimation("Jump");
    behaviour.PlaySound(m_JumpSound);
}

void UnitState_JumpBlocks::StateUpdate(UnitBehaviour& behaviour, const SimulationTick& tick) {
    // The fraction grows by the seconds passed, so a jump lasts one second whatever its length.
    // The cap makes the last step end on the target and not beyond it.
    m_JumpFraction = MathFixed::Min(m_JumpFraction + tick.m_FixedDeltaTime, 1);
    FixVector3& position = behaviour.FixedTransform->m_Position;
    position = FixVector3::Lerp(m_JumpStartPosition, m_JumpTarget, m_JumpFraction);
    // The curve alone gives the height, so this must follow the Lerp, which writes y too.
    position.y = Fixed64::FromFloat(m_JumpHeightCurve.Evaluate(m_JumpFraction.ToFloat()));
    if (IsComplete())
        Land(behaviour);
}

void UnitState_JumpBlocks::Validate(Lint& lint) const {
    if (!m_JumpHeightCurve.IsLinear())
        lint.Error(*this, "the height of a jump is simulated, so its curve must be linear between its keys");
    Effects::RequireLookOnly(lint, *this, m_LandEffect);
}

void UnitState_JumpBlocks::Land(UnitBehaviour& behaviour) {
    // Called after the last step, so the cell under the unit is the landing cell, which
    // ShouldBegin found on the board.
    behaviour.TargetCell(*CellAhead(behaviour, 0));
    behaviour.Unit->m_TargetPosition = m_JumpTarget;
    behaviour.PlaySound(m_LandSound);
    if (GameObject* effect = Effects::Show(m_LandEffect, m_JumpTarget.ToVector3() + Effects::AboveGround))
        effect->SetLocalScale(Vector3(0.5f));
}

} // namespace Stonefray
