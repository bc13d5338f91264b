#pragma once

#include "battle/units/states/IUnitState.h"

namespace Stonefray {

/// Vanishes in front of an enemy block, and reappears in a free lane beside it.
class UnitState_DodgeBlocks : public IUnitState {
public:
    bool ShouldBegin(UnitBehaviour& behaviour, const SimulationTick& tick) override;
    void StateUpdate(UnitBehaviour& behaviour, const SimulationTick& tick) override;
    bool IsComplete() const override { return m_Done; }
    /// A unit that is confused or killed while it is away must not stay there.
    void OnEnd(UnitBehaviour& behaviour) override;
    bool AllowMovement() const override { return true; }
    void Validate(Lint& lint) const override;

private:
    /// -1 or 1; 0 if neither side is free.
    static int ChooseSide(const BoardCell& under, const BoardCell& blocked, const SimulationTick& tick);
    void Vanish(UnitBehaviour& behaviour, const BoardCell& under);
    void Reappear(UnitBehaviour& behaviour);

    Fixed64 ReappearDelay;
    /// The decoy that it leaves behind, and the puff at both ends.
    Ref<GameObject> LogTemplate, SmokeTemplate;
    Ref<Cue> m_DodgeSound;

    Fixed64 m_reappearTimer;
    FixVector3 m_target;
    bool m_Done = true;

    DESCRIBE(UnitState_DodgeBlocks, IUnitState, ReappearDelay, LogTemplate, SmokeTemplate, m_DodgeSound);
};

} // namespace Stonefray
