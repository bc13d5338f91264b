#pragma once

#include "battle/units/CardBehaviour.h"

namespace Stonefray {

/// One cell of creeping ice. The first piece grows towards both ends of the board and each later one onwards; after a
/// few straight pieces a branch splinters into three lanes. All the pieces together hurt each target once.
class IceLaneInstance : public CardBehaviour {
public:
    void SimAwake() override { m_spawnTimer = SpawnTime; }
    void SimUpdate(const SimulationTick& tick) override;

private:
    /// +1 is towards higher rows, whichever side it is on.
    void Grow(int direction);
    void InitNewInstance(IceLaneInstance& instance, int direction);

    /// The seconds before it grows.
    Fixed64 SpawnTime;
    /// The later pieces. The first one hands it down, since a template cannot name itself.
    Ref<GameObject> Template;
    int iceBranchingThreshold = 5;

    bool m_spawnForwards = true, m_spawnBackwards = true, m_doneSpawning = false;
    Fixed64 m_spawnTimer;
    int spawnCounter = 0;

    DESCRIBE(IceLaneInstance, CardBehaviour, SpawnTime, Template, iceBranchingThreshold);
};

} // namespace Stonefray
