#pragma once

// Props are the rocks, crystals and timbers scattered over a level. Where each stands follows from the map's seed, so
// that every device shows the same ones; some of them block the avatar's way. The map is cut into square blocks of
// cells, and each definition puts at most one prop in each block, on a cell whose surroundings it accepts. The view
// makes the props' objects only for the chunks in sight.

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "foundation/random/Ranged.h"

#include <unordered_map>
#include <vector>

namespace Stonefray {

class fgRandom;
class MineMap;
class MiningMapView;

class MinePropDefinition final : public Asset {
public:
    /// One bit for each cell of the 3 x 3 around a candidate; "up" is z + 1.
    enum class RequiredWall { None = 0, UL = 1, U = 2, UR = 4, L = 8, C = 16, R = 32, DL = 64, D = 128, DR = 256 };
    DESCRIBE_NESTED_ENUM(RequiredWall, None, UL, U, UR, L, C, R, DL, D, DR);
    /// Laid out as the cells that they stand for.
    friend constexpr int EnumFlagRows(RequiredWall) { return 3; }

    struct PropTemplate {
        Ref<GameObject> Template;
        /// At least 1 is used, whatever is written.
        int Weight = 10;
        bool BlockMovement = false;
        bool UseRandomRotation = false;
        /// Degrees: a snap of 90 turns the prop by 0, 90, 180 or 270.
        int RandomRotationSnaps = 90;
        int Rotation = 0;
        bool UseRandomScale = false;
        RangedFloat Scale{1, 1};
        DESCRIBE_RECORD(PropTemplate, Template, Weight, BlockMovement, UseRandomRotation, RandomRotationSnaps, Rotation,
                        UseRandomScale, Scale);
    };

    void Validate(Lint& lint) const override;
    /// What is wrong with the definition, or nothing; a definition with a mistake places no props.
    std::string Mistake() const;

    int RollTemplateGacha(fgRandom& random) const;

    RequiredWall RequiredWallFlags = RequiredWall::None;
    RequiredWall RequiredFloorFlags = RequiredWall::None;
    /// Cells along each side of a block.
    int GridCellSize = 8;
    /// Percent, for each block.
    int SpawnChanceInCell = 50;
    /// Whether it may stand on a cell that starts as a block.
    bool AllowInDiggingBlocks = false;
    std::vector<PropTemplate> Templates;

    DESCRIBE(MinePropDefinition, Asset, RequiredWallFlags, RequiredFloorFlags, GridCellSize, SpawnChanceInCell,
             AllowInDiggingBlocks, Templates);
};

/// The definitions of a mine, applied in order: a later one's prop replaces an earlier one's in the same cell.
class MinePropDefinitionSet final : public Asset {
public:
    std::vector<Ref<MinePropDefinition>> Definitions;

    DESCRIBE(MinePropDefinitionSet, Asset, Definitions);
};

namespace MapGenerator {

/// The props of a level, at most one in a cell.
class PropMap {
public:
    /// Keys are x + z * HashMapWidth, so x must stay below it.
    static constexpr int HashMapWidth = 1000;

    struct PropRef {
        Ref<MinePropDefinition> Definition;
        int TemplateIndex = 0;
        int CellX = 0, CellZ = 0;
        /// Degrees about the vertical.
        float Rotation = 0;
        float Scale = 1;

        const MinePropDefinition::PropTemplate* Template() const;
        bool BlocksMovement() const;
    };

    int NumProps() const { return m_count; }
    void PutPropInCell(Ref<MinePropDefinition> definition, int x, int z, int templateIndex, float rotation,
                       float scale);
    const PropRef* GetPropInCell(int x, int z) const;
    void ClearPropFromCell(int x, int z);
    /// Appends those from start up to but not including end, on both axes.
    void GetPropsInArea(int startCellX, int startCellZ, int endCellX, int endCellZ,
                        std::vector<const PropRef*>& props) const;

private:
    static int Key(int x, int z) { return x + z * HashMapWidth; }

    /// In the order placed; a cleared one stays, without a definition, so that the others keep their places. The
    /// index is only for finding: nothing walks it.
    std::vector<PropRef> m_props;
    std::unordered_map<int, std::size_t> m_index;
    int m_count = 0;
};

} // namespace MapGenerator

namespace PropGenerator {

MapGenerator::PropMap Generate(const MineMap& map, const MinePropDefinitionSet* definitions);
void GenerateProps(const Ref<MinePropDefinition>& def, fgRandom& randomSource, const MineMap& map,
                   MapGenerator::PropMap& propMap);
bool CanSpawnInCell(const MinePropDefinition& def, const MineMap& map, int worldCellX, int worldCellZ);

} // namespace PropGenerator

/// Makes the props of its chunk's cells, and clears them when the chunk goes.
class PropSpawner : public Component {
public:
    void SpawnProps(const MapGenerator::PropMap& propMap, const MiningMapView& mapView, int startCellX, int startCellZ,
                    int endCellX, int endCellZ);
    void SpawnProp(const MapGenerator::PropMap::PropRef& propRef, const MiningMapView& mapView);
    void DespawnProps();

    int Count() const { return static_cast<int>(m_props.size()); }

private:
    std::vector<Ref<GameObject>> m_props;

    DESCRIBE(PropSpawner, Component);
};

} // namespace Stonefray
