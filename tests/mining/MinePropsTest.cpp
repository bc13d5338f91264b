/*
 * Checks how prop definitions are validated, rolled and placed in a mine, and how the map of props
 * stores them. The fixture sets up a mine map from a fixed seed and spawns one object for the
 * templates to point at. Definition builds a usable definition, a test may then spoil it, and
 * Placed runs the generator over it and counts the props. The last test works on a bare PropMap
 * without the fixture.
 */
#include "mining/MineProps.h"

#include "data/mine/MineMap.h"
#include "foundation/random/fgRandom.h"
#include "support/EngineTest.h"

namespace Stonefray {
namespace {

using Template = MinePropDefinition::PropTemplate;

class MinePropsTest : public EngineTest {
protected:
    MinePropsTest() : m_details(120, 120, {{0, 1}, {100, 1}}) {
        // The seed must be in the details before they are handed to the map.
        m_details.m_BaseSeed = 77;
        m_map.OnMapChanged(m_details);
        m_prop = &Spawn("{}");
    }

    std::unique_ptr<MinePropDefinition> Definition(int size, int chance, std::vector<int> weights = {10}) const {
        auto def = std::make_unique<MinePropDefinition>();
        def->GridCellSize = size;
        def->SpawnChanceInCell = chance;
        def->AllowInDiggingBlocks = true;
        for (const int weight : weights)
            def->Templates.push_back({.Template = m_prop, .Weight = weight});
        return def;
    }
    // Takes the definition over and keeps it until the props are counted, as the set is given only
    // a pointer to it.
    int Placed(std::unique_ptr<MinePropDefinition> def) const {
        MinePropDefinitionSet set;
        set.Definitions = {def.get()};
        return PropGenerator::Generate(m_map, &set).NumProps();
    }

    MiningMapDetails m_details;
    MineMap m_map;
    GameObject* m_prop = nullptr;
};

TEST_F(MinePropsTest, ADefinitionThatWouldFaultSaysWhatIsWrongAndPlacesNothing) {
    const struct {
        std::string_view what;
        std::function<void(MinePropDefinition&)> spoil;
    } cases[] = {
        {"a block size of 0", [](MinePropDefinition& def) { def.GridCellSize = 0; }},
        {"a negative block size", [](MinePropDefinition& def) { def.GridCellSize = -4; }},
        {"no templates", [](MinePropDefinition& def) { def.Templates.clear(); }},
        {"a template without an object", [](MinePropDefinition& def) { def.Templates[0].Template = {}; }},
        {"a snap of 0",
         [](MinePropDefinition& def) {
             def.Templates[0].UseRandomRotation = true, def.Templates[0].RandomRotationSnaps = 0;
         }},
        {"a snap above a turn",
         [](MinePropDefinition& def) {
             def.Templates[0].UseRandomRotation = true, def.Templates[0].RandomRotationSnaps = 361;
         }},
    };
    EXPECT_EQ(Definition(8, 99)->Mistake(), "");
    for (const auto& [what, spoil] : cases) {
        auto def = Definition(8, 99);
        spoil(*def);
        EXPECT_NE(def->Mistake(), "") << what;
        EXPECT_EQ(Placed(std::move(def)), 0) << what;
        // Exactly one error may be logged for each case. Taking the errors every time keeps one
        // case's message out of the next.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("places nothing"))) << what;
    }
}

TEST_F(MinePropsTest, AChanceOfNothingStillPlacesAPropInAboutOneBlockOfAHundred) {
    const int everyBlock = Placed(Definition(1, 99));
    const int none = Placed(Definition(1, 0));
    // The least count keeps the integer bounds below apart: at 2001 props they are 8 and 40,
    // around an expected 20.
    ASSERT_GT(everyBlock, 2000);
    EXPECT_GT(none, everyBlock / 250);
    EXPECT_LT(none, everyBlock / 50);
}

TEST_F(MinePropsTest, ATemplateOfNoWeightIsStillChosen) {
    const auto def = Definition(8, 99, {0, -5});
    fgRandom random(3);
    int second = 0;
    // The roll gives the index of a template, 0 or 1, so the sum counts how often the second came
    // up. An even split would be 100 of 200, and the bounds leave 40 either way.
    for (int i = 0; i < 200; ++i)
        second += def->RollTemplateGacha(random);
    EXPECT_GT(second, 60);
    EXPECT_LT(second, 140);
}

TEST(PropMap, ACellHoldsOnePropAndTheLaterReplacesTheEarlier) {
    MapGenerator::PropMap props;
    props.PutPropInCell({}, 4, 7, 0, 0, 1);
    EXPECT_EQ(props.GetPropInCell(4, 7), nullptr) << "a prop without a definition is none";
    auto first = std::make_unique<MinePropDefinition>(), second = std::make_unique<MinePropDefinition>();
    props.PutPropInCell(first.get(), 4, 7, 0, 90, 1);
    props.PutPropInCell(second.get(), 4, 7, 0, 180, 1);
    props.PutPropInCell(first.get(), 999, 2, 0, 0, 1);
    EXPECT_EQ(props.NumProps(), 2);
    ASSERT_NE(props.GetPropInCell(4, 7), nullptr);
    EXPECT_EQ(props.GetPropInCell(4, 7)->Definition.Get(), second.get());
    EXPECT_EQ(props.GetPropInCell(4, 7)->Rotation, 180);

    std::vector<const MapGenerator::PropMap::PropRef*> area;
    props.GetPropsInArea(0, 0, 5, 8, area);
    EXPECT_EQ(area.size(), 1);
    // Results are added to the list rather than replacing it: this area begins at x = 5 and so
    // leaves out (4, 7), yet the list grows to 2 with the prop at x = 999.
    props.GetPropsInArea(5, 0, 1000, 8, area);
    EXPECT_EQ(area.size(), 2);

    props.ClearPropFromCell(4, 7);
    EXPECT_EQ(props.GetPropInCell(4, 7), nullptr);
    EXPECT_EQ(props.NumProps(), 1);
}

} // namespace
} // namespace Stonefray
