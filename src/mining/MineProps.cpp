/*
 * Chooses where props stand from the map's seed and makes game objects of those in a requested
 * area. Generate runs the definitions in order on one random generator; for a block that passes
 * its chance, GenerateProps gathers the fitting cells, then draws cell, template, scale and
 * rotation. The results go into a PropMap, which PropSpawner later reads by area. Because the
 * definitions share one stream of draws, adding, dropping or reordering a draw changes what is
 * placed after it.
 */
#include "mining/MineProps.h"

#include "data/mine/MineMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lint.h"
#include "engine/core/Log.h"
#include "foundation/random/WeightedDie.h"
#include "foundation/random/fgRandom.h"
#include "mining/MiningMapView.h"

namespace Stonefray {
namespace {

using RequiredWall = MinePropDefinition::RequiredWall;

bool Has(RequiredWall flags, int bit) {
    return (static_cast<int>(flags) & bit) != 0;
}

} // namespace

// Returns the first mistake found. GenerateProps relies on it having come back empty: it divides
// by GridCellSize and by the snap, and indexes Templates without checks of its own.
std::string MinePropDefinition::Mistake() const {
    if (GridCellSize <= 0)
        return fmt::format("a GridCellSize of {} has no cells", GridCellSize);
    if (Templates.empty())
        return "there are no Templates to place";
    for (const PropTemplate& propTemplate : Templates) {
        if (!propTemplate.Template)
            return "a template has no Template to place";
        // A snap of 0 would divide 360 by zero, and one above 360 makes 360 / snap zero, which the
        // remainder in GenerateProps would then divide by. Without UseRandomRotation the snap is
        // never read, so it may hold anything.
        if (propTemplate.UseRandomRotation &&
            (propTemplate.RandomRotationSnaps <= 0 || propTemplate.RandomRotationSnaps > 360))
            return fmt::format("RandomRotationSnaps of {} is not a step from 1 to 360 degrees",
                               propTemplate.RandomRotationSnaps);
    }
    return {};
}

void MinePropDefinition::Validate(Lint& lint) const {
    if (const std::string mistake = Mistake(); !mistake.empty())
        lint.Error(*this, mistake);
}

// Returns an index into Templates. The 0 for an empty list is no valid index, so a caller that
// indexes with it must rule that case out first.
int MinePropDefinition::RollTemplateGacha(fgRandom& random) const {
    if (Templates.empty())
        return 0;
    WeightedDie die;
    for (const PropTemplate& propTemplate : Templates)
        die.AddWeight(std::max(1, propTemplate.Weight));
    return die.Roll([&](int min, int max) {
        // The upper bound is exclusive: with min 0 and max 41, a draw of 100 gives 100 % 41 = 18.
        // The sum is unsigned so that a large draw cannot turn negative before the remainder is
        // taken.
        return static_cast<int>(static_cast<std::uint32_t>(min) +
                                random.NextUInt() % static_cast<std::uint32_t>(max - min));
    });
}

namespace MapGenerator {

// Null for a cleared prop or an index outside the definition's list. The pointer leads into
// Templates, so it holds only while that vector is unchanged.
const MinePropDefinition::PropTemplate* PropMap::PropRef::Template() const {
    if (!Definition || TemplateIndex < 0 || TemplateIndex >= static_cast<int>(Definition->Templates.size()))
        return nullptr;
    return &Definition->Templates[TemplateIndex];
}

bool PropMap::PropRef::BlocksMovement() const {
    const MinePropDefinition::PropTemplate* propTemplate = Template();
    return propTemplate && propTemplate->BlockMovement;
}

void PropMap::PutPropInCell(Ref<MinePropDefinition> definition, int x, int z, int templateIndex, float rotation,
                            float scale) {
    const PropRef prop{std::move(definition), templateIndex, x, z, rotation, scale};
    // A cell that was filled before, even if since cleared, finds its old slot here, so its place
    // in the order stays the same and m_props does not grow.
    const auto [entry, added] = m_index.try_emplace(Key(x, z), m_props.size());
    if (added)
        m_props.emplace_back();
    PropRef& held = m_props[entry->second];
    // Replacing a prop changes the count by 0, filling a new or cleared slot by 1, and putting a
    // null definition over a prop by -1. This must come before the assignment, which overwrites
    // the old definition.
    m_count += (prop.Definition ? 1 : 0) - (held.Definition ? 1 : 0);
    held = prop;
}

// The pointer goes stale once PutPropInCell adds a slot, since m_props may then move its elements.
const PropMap::PropRef* PropMap::GetPropInCell(int x, int z) const {
    const auto entry = m_index.find(Key(x, z));
    if (entry == m_index.end() || !m_props[entry->second].Definition)
        return nullptr;
    return &m_props[entry->second];
}

void PropMap::ClearPropFromCell(int x, int z) {
    const auto entry = m_index.find(Key(x, z));
    // Leaving on an already cleared slot keeps m_count from being lowered twice for one prop.
    if (entry == m_index.end() || !m_props[entry->second].Definition)
        return;
    m_props[entry->second].Definition = {};
    --m_count;
}

// Keeps x from 0 to HashMapWidth - 1 because keys wrap: x = 1000, z = 0 has the same key as x = 0,
// z = 1, so a wider search would report props of other rows.
void PropMap::GetPropsInArea(int startCellX, int startCellZ, int endCellX, int endCellZ,
                             std::vector<const PropRef*>& props) const {
    // A chunk is small and the map's props are many, so this looks up the area's cells rather than walk them all.
    for (int z = std::max(startCellZ, 0); z < endCellZ; ++z)
        for (int x = std::max(startCellX, 0); x < std::min(endCellX, HashMapWidth); ++x)
            if (const PropRef* prop = GetPropInCell(x, z))
                props.push_back(prop);
}

} // namespace MapGenerator

MapGenerator::PropMap PropGenerator::Generate(const MineMap& map, const MinePropDefinitionSet* definitions) {
    MapGenerator::PropMap props;
    if (definitions) {
        fgRandom random(static_cast<std::uint32_t>(map.MapSeed()));
        for (const Ref<MinePropDefinition>& definition : definitions->Definitions) {
            if (!definition)
                continue;
            // A skipped definition takes no draws, so the ones after it get the numbers they would
            // get if it were not in the set.
            if (const std::string mistake = definition->Mistake(); !mistake.empty()) {
                Log::Error("Prop definition {} places nothing: {}", definition->ResourcePath(), mistake);
                continue;
            }
            GenerateProps(definition, random, map, props);
        }
    }
    Log::Info("Placed {} props", props.NumProps());
    return props;
}

void PropGenerator::GenerateProps(const Ref<MinePropDefinition>& def, fgRandom& random, const MineMap& map,
                                  MapGenerator::PropMap& propMap) {
    const int size = def->GridCellSize, width = map.WidthCells(), depth = map.DepthCells();
    std::vector<int> candidates;
    // Whole blocks only: a width of 20 with a size of 8 gives 2 blocks, and columns 16 to 19 get
    // nothing from this definition. A map smaller than a block still counts as one.
    for (int bx = 0; bx < std::max(1, width / size); ++bx)
        for (int bz = 0; bz < std::max(1, depth / size); ++bz) {
            // A chance of 0 still places a prop in one block of a hundred, when the draw is 0.
            if (random.NextInt(100) > def->SpawnChanceInCell)
                continue;
            candidates.clear();
            // The order of this scan is part of the result, since the draw below picks a candidate
            // by its position in the list.
            for (int k = 0; k < size; ++k)
                for (int l = 0; l < size; ++l) {
                    const int x = bx * size + k, z = bz * size + l;
                    if (CanSpawnInCell(*def, map, x, z))
                        candidates.push_back(x + z * width);
                }
            // Leaves before the further draws, so a block with no fitting cell uses up only its
            // chance draw.
            if (candidates.empty())
                continue;
            const int cell = candidates[random.NextUInt() % candidates.size()];
            const int templateIndex = def->RollTemplateGacha(random);
            const MinePropDefinition::PropTemplate& chosen = def->Templates[templateIndex];
            float scale = 1;
            if (chosen.UseRandomScale)
                scale = chosen.Scale.GetLerp(random.NextFloat());
            float rotation = static_cast<float>(chosen.Rotation);
            if (chosen.UseRandomRotation) {
                const std::uint32_t snap = static_cast<std::uint32_t>(chosen.RandomRotationSnaps);
                // Replaces the fixed Rotation rather than adding to it. A snap of 100 leaves 360 /
                // 100 = 3 steps, so the prop turns by 0, 100 or 200.
                rotation = static_cast<float>(snap * (random.NextUInt() % (360 / snap)));
            }
            // Undoes the packing of the candidates, which uses the map's width and not
            // HashMapWidth: at width 40, cell (5, 3) is 125, and 125 % 40 = 5, 125 / 40 = 3.
            propMap.PutPropInCell(def, cell % width, cell / width, templateIndex, rotation, scale);
        }
}

// Looks at the map alone, not at props already placed, which is why a later definition can take an
// earlier one's cell.
bool PropGenerator::CanSpawnInCell(const MinePropDefinition& def, const MineMap& map, int x, int z) {
    if (map.IsSolidWall(x, z))
        return false;
    if (!def.AllowInDiggingBlocks && map.GetOriginalCellContent(x, z) != MineMap::CellContentType::Empty)
        return false;
    int bit = 1;
    // The loops must run in the order of the RequiredWall bits: z + 1 first, and x rising within a
    // row. The first step tests UL = 1, the fifth C = 16, the last DR = 256. A neighbour with
    // neither flag may be anything; the centre is already known to be open, so requiring a wall at
    // C rejects every cell.
    for (int dz : {1, 0, -1})
        for (int dx : {-1, 0, 1}) {
            const bool wall = map.IsSolidWall(x + dx, z + dz);
            if (Has(def.RequiredWallFlags, bit) && !wall)
                return false;
            if (Has(def.RequiredFloorFlags, bit) && wall)
                return false;
            bit <<= 1;
        }
    return true;
}

// Adds to the props already held, so repeating an area without DespawnProps in between makes its
// objects twice.
void PropSpawner::SpawnProps(const MapGenerator::PropMap& propMap, const MiningMapView& mapView, int startCellX,
                             int startCellZ, int endCellX, int endCellZ) {
    std::vector<const MapGenerator::PropMap::PropRef*> props;
    propMap.GetPropsInArea(startCellX, startCellZ, endCellX, endCellZ, props);
    for (const MapGenerator::PropMap::PropRef* prop : props)
        SpawnProp(*prop, mapView);
}

void PropSpawner::SpawnProp(const MapGenerator::PropMap::PropRef& propRef, const MiningMapView& mapView) {
    const MinePropDefinition::PropTemplate* propTemplate = propRef.Template();
    if (!propTemplate || !propTemplate->Template)
        return;
    GameObject* prop = Instantiate(propTemplate->Template.Get(), &Owner());
    // The position is set in world space, while the turn and the scale are relative to the
    // spawner's object, the parent.
    prop->SetPosition(mapView.GetCellWorldPosition(propRef.CellX, propRef.CellZ));
    prop->SetLocalEuler({0, propRef.Rotation, 0});
    prop->SetLocalScale(Vector3(propRef.Scale));
    m_props.emplace_back(prop);
}

void PropSpawner::DespawnProps() {
    for (const Ref<GameObject>& prop : m_props)
        if (prop)
            Destroy(prop.Get());
    m_props.clear();
}

} // namespace Stonefray
