/*
 * Looks up cells along the unit's own direction, so that with a direction of -1 two rows ahead of
 * row 5 is row 3, and 0 rows gives the cell under it.
 */
#include "battle/units/states/IUnitState.h"

#include "battle/sim/board/GameBoard.h"

namespace Stonefray {

BoardCell* IUnitState::CellAhead(const UnitBehaviour& behaviour, int rows) {
    const GameBoard& board = *GameBoard::Instance();
    const BoardCell* under = board.GetCellForPosition(behaviour.Position());
    return under ? board.GetCell(under->m_CellX, under->m_CellZ + rows * behaviour.Team->GetDirection()) : nullptr;
}

bool IUnitState::HoldsUnit(const BoardCell& cell) {
    return std::ranges::any_of(cell.m_Objects, [](const Ref<IFixedCollider>& collider) {
        // A unit whose behaviour is disabled does not count.
        const auto* unit = collider->GetComponent<UnitBehaviour>();
        return unit && unit->Enabled();
    });
}

} // namespace Stonefray
