#pragma once

// What rebuilds the board instead of fighting. The blocks that these replace leave no residual, and the new ones may
// complete a line.

#include "battle/units/CardBehaviour.h"

namespace Stonefray {

class Cue;

/// A block that acts once, a while after it lands, and is then gone.
class DelayedBlockBehaviour : public CardBehaviour {
public:
    void SimUpdate(const SimulationTick& tick) override;
    void SimGatherState(IBinarySerialiser& serialiser) const override;

protected:
    virtual void SpringTrap(const BoardCell& ownCell) const = 0;

private:
    Fixed64 m_TriggerDelaySeconds;
    Ref<Cue> m_TrapSound;

    bool m_Triggered = false;

    DESCRIBE(DelayedBlockBehaviour, CardBehaviour, m_TriggerDelaySeconds, m_TrapSound);
};

/// Fills the cells around it with random blocks at its "block_level", each for the owner of that cell.
class TrapBlockBehaviour : public DelayedBlockBehaviour {
public:
    std::string SimName() const override { return Owner().Name() + "|TrapBlock"; }
    void Validate(Lint& lint) const override;

private:
    void SpringTrap(const BoardCell& ownCell) const override;

    int m_WidthInCells = 3, m_DepthInCells = 3;
    std::vector<std::string> m_UpgradeTypes;

    DESCRIBE(TrapBlockBehaviour, DelayedBlockBehaviour, m_WidthInCells, m_DepthInCells, m_UpgradeTypes);
};

/// Lays a cross of stone through its own cell, as far as its "radius" and its owner's ground reach.
class StoneWallBlockBehaviour : public DelayedBlockBehaviour {
public:
    std::string SimName() const override { return Owner().Name() + "|StoneWallBehaviour"; }

private:
    void SpringTrap(const BoardCell& ownCell) const override;
    void SpawnBlock(int cellX, int cellZ) const;

    DESCRIBE(StoneWallBlockBehaviour, DelayedBlockBehaviour);
};

/// A spell that puts a random block at its "block_level" on its cell, in place of whichever is there.
class UpgradeBlock : public CardBehaviour {
public:
    void SimUpdate(const SimulationTick& tick) override;
    void Validate(Lint& lint) const override;

private:
    std::vector<std::string> m_UpgradeTypes;
    Ref<Cue> m_UpgradeBlocksSound;

    DESCRIBE(UpgradeBlock, CardBehaviour, m_UpgradeTypes, m_UpgradeBlocksSound);
};

} // namespace Stonefray
