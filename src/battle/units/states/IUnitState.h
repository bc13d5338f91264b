#pragma once

#include "battle/units/UnitBehaviour.h"

namespace Stonefray {

/// Something that a unit does besides marching and fighting. Whenever the unit chooses what to do, which is every frame
/// while it marches, it asks the states in its list first. One that begins runs until it is complete, unless the unit
/// is frozen, confused or killed, or the match ends.
class IUnitState : public Component {
public:
    virtual void Init(Unit& unit) {}
    /// If it answers true it has begun, and may already have acted.
    virtual bool ShouldBegin(UnitBehaviour& behaviour, const SimulationTick& tick) = 0;
    virtual void OnBegin(UnitBehaviour& behaviour) {}
    virtual void StateUpdate(UnitBehaviour& behaviour, const SimulationTick& tick) = 0;
    virtual bool IsComplete() const = 0;
    /// Whether the state lets itself be cut short. The unit does not ask: a freeze, a change of side, death and the
    /// end of the match cut any state short alike.
    virtual bool CanInterrupt() const { return false; }
    /// Also when it is cut short.
    virtual void OnEnd(UnitBehaviour& behaviour) {}
    /// Whether the unit walks on towards its target position meanwhile.
    virtual bool AllowMovement() const { return false; }

protected:
    /// The cell that many rows ahead of the one under the unit; none off the board.
    static BoardCell* CellAhead(const UnitBehaviour& behaviour, int rows);
    static bool HoldsUnit(const BoardCell& cell);

    DESCRIBE(IUnitState, Component);
};

} // namespace Stonefray
