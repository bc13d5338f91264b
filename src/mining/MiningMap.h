#pragma once

// The mine's scene keeps one map: the model that the profile's details generate (walls, ladder, corridors and every
// cell's content), the props on it, and the ladder's object. Other code reaches it through MiningMap::Instance(), which
// reads as none once the map has gone.

#include "data/mine/MineMap.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "mining/MineProps.h"

namespace Stonefray {

class MiningMapView;
class PlayerRewardUpdate;
class StonefrayUser;

/// The way down to the next level. A tap on it walks the avatar there and asks whether to climb down.
class MineLadder : public Component {
public:
    void Awake() override;
    void OnMiningInputTapped();

    int CellX = 0, CellZ = 0;
    Ref<MiningMapView> MapView;

    DESCRIBE(MineLadder, Component, CellX, CellZ, MapView, OnMiningInputTapped);
};

class MiningMap : public Component {
public:
    /// A block type of a map that the device makes for itself, when there is no server to send one.
    struct Block {
        int spawn_chance = 0;
        int stamina_cost = 0;
        DESCRIBE_RECORD(Block, spawn_chance, stamina_cost);
    };

    static MiningMap* Instance();

    void Awake() override;
    void OnDestroy() override;

    void OnMapChanged(StonefrayUser& user);
    const MineMap& Model() const { return m_model; }
    const MapGenerator::PropMap& PropMap() const { return m_props; }
    MineLadder* Ladder() const { return m_ladder.Get(); }

    /// Asks the server to dig. `onSoftError` runs instead of `onComplete` when the player was shown a refusal, or the
    /// reply said nothing of the dig.
    void MineCell(int cellX, int cellZ, Callback<bool, const PlayerRewardUpdate&> onComplete, Callback<> onSoftError);

    /// A cell was dug.
    Event<int, int> OnCellContentChanged;

private:
    void PlaceLadder();

    int MapWidth = 40, MapDepth = 60;
    std::vector<Block> MapBlocks;
    Ref<MinePropDefinitionSet> PropDefinitionSet;
    Ref<GameObject> LadderTemplate;

    MineMap m_model;
    MapGenerator::PropMap m_props;
    Ref<MineLadder> m_ladder;

    DESCRIBE(MiningMap, Component, MapWidth, MapDepth, MapBlocks, PropDefinitionSet, LadderTemplate);
};

} // namespace Stonefray
