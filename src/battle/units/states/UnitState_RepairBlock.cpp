/*
 * Hammers on a plain block in the cell ahead, then replaces it with a stone one. ShouldBegin picks
 * the block and keeps it in m_RepairBlock, OnBegin resets the timers, and StateUpdate runs the
 * RepairLoop phase and then the Wait phase, after which the state is complete. Both phases share
 * m_stateTimer, which starts again from 0 between them.
 */
#include "battle/units/states/UnitState_RepairBlock.h"

#include "battle/sim/Player.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/Effects.h"
#include "battle/units/blocks/Block.h"
#include "battle/units/blocks/BlockControl.h"
#include "data/GlobalConfig.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "data/profile/PublicUserProfile.h"

namespace Stonefray {

bool UnitState_RepairBlock::ShouldBegin(UnitBehaviour& behaviour, const SimulationTick& tick) {
    const BoardCell* ahead = CellAhead(behaviour, 1);
    // The owner compared here is that of the cell, not one read from the block.
    if (!ahead || !ahead->m_Block || ahead->m_OwnerPlayerIndex != behaviour.Team->OwnerPlayerIndex() ||
        ahead->m_Block->m_Type != BlockControl::GetBlockTypeFromCardId(Constants::NormalBlockId))
        return false;
    m_RepairBlock = ahead->m_Block;
    return true;
}

void UnitState_RepairBlock::OnBegin(UnitBehaviour& behaviour) {
    behaviour.TriggerAnimation("Attack");
    m_state = State::RepairLoop;
    m_stateTimer = 0;
    // OnBegin has just played the first swing, so Hammer waits one full delay. With 0.3 seconds
    // between blows and 1 second of repair, short ticks give blows at about 0.3, 0.6 and 0.9.
    m_repairSoundTimer = RepairingSoundDelaySeconds;
}

void UnitState_RepairBlock::StateUpdate(UnitBehaviour& behaviour, const SimulationTick& tick) {
    m_stateTimer += tick.m_FixedDeltaTime;
    if (m_state == State::Wait)
        return;
    if ((m_repairSoundTimer -= tick.m_FixedDeltaTime) <= 0)
        Hammer(behaviour);
    if (m_stateTimer < TimeInRepairState)
        return;
    // A block that fell earlier in this frame is still there, but has already left its cell.
    if (m_RepairBlock && m_RepairBlock->m_Cell->m_Block.Get() == m_RepairBlock.Get())
        UpgradeBlock(behaviour, *m_RepairBlock);
    // Reached even if the block is gone: the unit then waits as usual, but nothing is built.
    m_state = State::Wait;
    m_stateTimer = 0;
}

void UnitState_RepairBlock::Validate(Lint& lint) const {
    Effects::RequireLookOnly(lint, *this, m_RepairEffect);
}

void UnitState_RepairBlock::Hammer(UnitBehaviour& behaviour) {
    m_repairSoundTimer = RepairingSoundDelaySeconds;
    behaviour.TriggerAnimation("Attack");
    behaviour.PlaySound(RepairingSound);
    if (m_RepairBlock)
        Effects::Show(m_RepairEffect, m_RepairBlock->m_Cell->Position().ToVector3());
}

void UnitState_RepairBlock::UpgradeBlock(UnitBehaviour& behaviour, Block& block) {
    constexpr int StoneCardId = 1504;
    const BoardCell& cell = *block.m_Cell;
    const int owner = behaviour.Team->OwnerPlayerIndex();
    // The old block must fall first, since a fallen block leaves its cell and the stone one is
    // spawned into that same cell.
    block.Health->Kill(&behaviour.Owner(), DamageUtils::Flags::NoDeathResidual);
    behaviour.PlaySound(RepairedSound);
    const Deck::Card stone(GlobalConfig::Instance()->GetAnyCardDetails(StoneCardId),
                           Player::GetPlayerForPlayerIndex(owner)->Profile().RawLevel());
    GameBoard::Instance()->SpawnBlock(stone, BlockControl::GetBlockTypeFromCardId(StoneCardId), cell.m_CellX,
                                      cell.m_CellZ, owner);
}

} // namespace Stonefray
