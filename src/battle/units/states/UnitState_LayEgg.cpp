/*
 * Lays one egg block in the cell under the unit. ShouldBegin looks for a nest through FindNest,
 * and StateUpdate runs m_Wait down and looks again before it spawns the block for the unit's own
 * side.
 */
#include "battle/units/states/UnitState_LayEgg.h"

#include "battle/sim/board/GameBoard.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/blocks/BlockControl.h"
#include "data/GlobalConfig.h"
#include "data/cards/Deck.h"

namespace Stonefray {

bool UnitState_LayEgg::ShouldBegin(UnitBehaviour& behaviour, const SimulationTick& tick) {
    return !m_HasLayedEgg && FindNest(behaviour);
}

void UnitState_LayEgg::OnBegin(UnitBehaviour& behaviour) {
    behaviour.TriggerAnimation("LayEgg");
}

void UnitState_LayEgg::StateUpdate(UnitBehaviour& behaviour, const SimulationTick& tick) {
    constexpr int EggCardId = 1505;
    // Another bird may have taken the cell meanwhile.
    const BoardCell* nest = (m_Wait -= tick.m_FixedDeltaTime) <= 0 ? FindNest(behaviour) : nullptr;
    // Null both while the wait still runs and when the cell is no longer free at its end.
    if (!nest)
        return;
    const Deck::Card egg(GlobalConfig::Instance()->GetAnyCardDetails(EggCardId), behaviour.CardDetails->Level());
    GameBoard::Instance()->SpawnBlock(egg, BlockControl::GetBlockTypeFromCardId(EggCardId), nest->m_CellX,
                                      nest->m_CellZ, behaviour.Team->OwnerPlayerIndex());
    PlayCue(EggLaySound);
    // Set only once a block is spawned. If the cell was taken, it stays false and ShouldBegin may
    // choose this state again.
    m_HasLayedEgg = true;
}

const BoardCell* UnitState_LayEgg::FindNest(const UnitBehaviour& behaviour) {
    const BoardCell* under = CellAhead(behaviour, 0);
    return under && under->m_Type == BoardCell::Type::NoMansLand && !under->m_Block ? under : nullptr;
}

} // namespace Stonefray
