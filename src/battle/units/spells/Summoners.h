#pragma once

#include "battle/units/CardBehaviour.h"

namespace Stonefray {

class AutoDestroy;

/// Makes units of the card that its "minion_id" stat names, on its own side and at its own level.
class MinionSpawner : public CardBehaviour {
public:
    std::string SimName() const override;
    void SimStart(const SimulationTick& tick) override { GetCardTemplate(); }

    /// Makes none off the board.
    void SpawnMinion(Simulation& sim, const FixVector3& position, Quaternion rotation = {});

private:
    const GameObject* GetCardTemplate();

    int m_minionId = 0;
    Ref<GameObject> m_minionTemplate;

    DESCRIBE(MinionSpawner, CardBehaviour);
};

/// Releases "minion_count" minions at random intervals within "duration", each at one of its markers, then goes.
class SkellySpawner : public CardBehaviour {
public:
    struct SpawnList {
        /// Its own children, at whole-cell offsets: their floating-point positions decide the battle.
        std::vector<Ref<AutoDestroy>> SpawnLocations;

        DESCRIBE_RECORD(SpawnList, SpawnLocations);
    };

    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;
    void Validate(Lint& lint) const override;

private:
    Fixed64 GetNextSpawnTime(Simulation& sim) const;
    void SpawnSkelly(Simulation& sim);
    void DestroySpawns(const SimulationTick& tick) const;

    Ref<MinionSpawner> Spawner;
    std::vector<SpawnList> SpawnLists;

    int m_minionCount = 0, m_currentSpawnCount = 0;
    int m_minSpawnTimeMillis = 0, m_maxSpawnTimeMillis = 0;
    Fixed64 m_spawnTimer;

    DESCRIBE(SkellySpawner, CardBehaviour, Spawner, SpawnLists);
};

/// Puts a copy of a template on each cell of a rectangle around it. They become its children, without side or card.
class GridSpawner : public CardBehaviour {
public:
    void SimStart(const SimulationTick& tick) override;

private:
    Ref<GameObject> m_Template;
    /// An even size counts as the next odd one.
    int m_WidthInCells = 1, m_DepthInCells = 1;

    DESCRIBE(GridSpawner, CardBehaviour, m_Template, m_WidthInCells, m_DepthInCells);
};

} // namespace Stonefray
