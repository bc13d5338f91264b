#pragma once

#include "battle/units/states/IUnitState.h"

namespace Stonefray {

class Block;

/// Stops at each plain block on its own side and rebuilds it in stone, at its owner's player level.
class UnitState_RepairBlock : public IUnitState {
public:
    bool ShouldBegin(UnitBehaviour& behaviour, const SimulationTick& tick) override;
    void StateUpdate(UnitBehaviour& behaviour, const SimulationTick& tick) override;
    void OnBegin(UnitBehaviour& behaviour) override;
    bool IsComplete() const override { return m_state == State::Wait && m_stateTimer >= TimeInWaitState; }
    void Validate(Lint& lint) const override;

private:
    enum class State { RepairLoop, Wait };

    void Hammer(UnitBehaviour& behaviour);
    void UpgradeBlock(UnitBehaviour& behaviour, Block& block);

    Ref<Cue> RepairingSound, RepairedSound;
    /// Shown on the block with each blow.
    Ref<GameObject> m_RepairEffect;
    Fixed64 TimeInRepairState = 1, TimeInWaitState = 1;
    Fixed64 RepairingSoundDelaySeconds = Fixed64(3) / 10;

    Ref<Block> m_RepairBlock;
    State m_state = State::RepairLoop;
    Fixed64 m_stateTimer, m_repairSoundTimer;

    DESCRIBE(UnitState_RepairBlock, IUnitState, RepairingSound, RepairedSound, m_RepairEffect, TimeInRepairState,
             TimeInWaitState, RepairingSoundDelaySeconds);
};

} // namespace Stonefray
