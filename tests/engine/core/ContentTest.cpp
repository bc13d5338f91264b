/*
 * Loads YAML content into described types and checks what arrives: inheritance with parameters,
 * cloning, property access and the lint's messages. Wick is a small asset and Lamp a component
 * with a field for each kind of value under test. The fixture registers both types and adds the
 * two resources before a test spawns anything, because the content refers to them by name.
 */
#include "engine/core/AuthoredEvent.h"
#include "engine/core/Lint.h"
#include "engine/core/Resources.h"
#include "engine/core/Types.h"
#include "support/EngineTest.h"

namespace Stonefray {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

struct Wick : Asset {
    int length = 0;
    Ref<GameObject> reaches;

    DESCRIBE(Wick, Asset, length, reaches);
};

struct Lamp : Component {
    enum class Mode { Steady, SlowBlink };
    DESCRIBE_NESTED_ENUM(Mode, Steady, SlowBlink);

    struct Shade {
        Color colour;
        Ref<Lamp> twin;

        DESCRIBE_RECORD(Shade, colour, twin);
    };

    // The factor shows which way a value came in: loading writes the field as it is, while
    // properties, messages and event handlers pass through here and give ten times the number.
    void SetPower(int power) { m_Power = power * 10; }
    void SetLabel(std::string_view label) { m_Label = label; }
    void Validate(Lint& lint) const override { lint.RequireTerm(*this, m_Term); }

    std::string m_Label;
    std::string m_Term;
    int m_Power = 0;
    Mode m_Mode = Mode::Steady;
    std::vector<Shade> m_Shades;
    // The asset behind m_Shared is shared between clones, while those in m_Owned belong to this
    // lamp and are copied with it.
    Ref<Wick> m_Shared;
    std::vector<std::unique_ptr<Wick>> m_Owned;
    Ref<Lamp> m_Spare;
    AuthoredEvent m_OnLit;

    // Content leaves out the m_ prefix and may vary the case, as in "mode". A bare value such as
    // "Lamp: foot" goes to m_Label, the first field listed, so the order matters.
    DESCRIBE(Lamp, Component, m_Label, m_Term, m_Power, m_Mode, m_Shades, m_Shared, m_Owned, m_Spare, m_OnLit, SetPower,
             SetLabel);
};

class ContentFiles : public EngineTest {
protected:
    ContentFiles() {
        RegisterTypes<Wick, Lamp>();
        AddContent("resources/Test/Wick.yaml", "{type: Wick, length: 4}");
        // The params are defaults that an heir can replace through "with". "${label}" is inserted
        // into a longer text, while "$power" stands for the whole value.
        AddContent("resources/Test/Lamp.yaml", R"(
params: {label: plain, power: 1}
Lamp: {Label: "a ${label} lamp", Power: $power, Spare: Foot}
/Foot: {Lamp: foot}
/Cord: {/Plug: {}}
)");
    }
};

TEST_F(ContentFiles, AnHeirOverridesAddsAndRemoves) {
    // Spare is emptied because the inherited value names Foot, which this heir removes.
    GameObject& root = Spawn(R"(
inherits: Test/Lamp
with: {label: tall}
Lamp: {mode: slow-blink, Spare: ~}
Lamp#2: second
/Foot: remove
/Cord/Plug: {tag: live}
/Base: {before: Cord}
)");
    const std::vector<Lamp*> lamps = root.GetComponents<Lamp>();
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[0]->m_Label, "a tall lamp");
    // Only label was passed, so power keeps its default of 1.
    EXPECT_EQ(lamps[0]->m_Power, 1);
    EXPECT_EQ(lamps[0]->m_Mode, Lamp::Mode::SlowBlink);
    EXPECT_EQ(lamps[1]->m_Label, "second");
    // Foot is gone and Base was added, which leaves Base and Cord. "before: Cord" puts Base at
    // index 0 although it is written last.
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.Child(0).Name(), "Base");
    EXPECT_EQ(root.Find("Cord/Plug")->Tag(), "live");
}

TEST_F(ContentFiles, ACloneRemapsInnerReferencesAndSharesAssets) {
    const Lamp* original = Spawn(R"(
Lamp:
  Shades: [{colour: mana, twin: Other}]
  Shared: Test/Wick
  Owned: [{type: Wick, reaches: Other}]
  Spare: res:Test/Lamp
  OnLit: [Other#Lamp.SetPower(2), Lamp.SetLabel]
/Other: {Lamp: }
)")
                               .GetComponent<Lamp>();
    // Cloning a component copies its whole object tree, so the clone has an Other of its own.
    const Lamp* clone = Instantiate(original);
    GameObject* other = clone->Owner().Find("Other");

    // References to objects inside the tree must lead to the clone's copies, even from a nested
    // record or an owned asset. Those to resources stay as they are, and resource names ignore
    // case.
    EXPECT_EQ(clone->m_Shades.at(0).twin, other->GetComponent<Lamp>());
    EXPECT_EQ(clone->m_Owned.at(0)->reaches, other);
    EXPECT_EQ(clone->m_Shared, Resources::Load<Wick>("test/wick"));
    EXPECT_EQ(clone->m_Spare, Resources::Load<Lamp>("Test/Lamp"));

    // The first handler has its argument fixed at 2 and gets 20 through the setter; the second has
    // none and receives the raised "lit".
    clone->m_OnLit("lit");
    EXPECT_EQ(other->GetComponent<Lamp>()->m_Power, 20);
    EXPECT_EQ(clone->m_Label, "lit");
    EXPECT_EQ(original->m_Label, "");
}

TEST_F(ContentFiles, PropertiesAndMessagesGoThroughSettersAndRefuseWhatDoesNotFit) {
    Lamp& lamp = *Spawn("Lamp:").GetComponent<Lamp>();
    const Property power = *lamp.TypeDescription().FindProperty("Power");
    EXPECT_TRUE(power.Set(lamp, 3));
    // A refused value leaves the old one in place, so the next line still reads 30.
    EXPECT_FALSE(power.Set(lamp, "three"));
    EXPECT_EQ(power.Get(lamp).As<int>(), 30);

    EXPECT_TRUE(lamp.Owner().SendMessage("SetPower", 4));
    EXPECT_EQ(lamp.m_Power, 40);
    EXPECT_FALSE(lamp.Owner().SendMessage("Explode"));
}

TEST_F(ContentFiles, TheLintNamesTheFileAndLineOfEachMistake) {
    // The entry for Test/Bad9 stands at index 9 and is expected to inherit from itself, so its
    // number depends on its place in this list. "tag: b" is a mistake only beside the "tag: a"
    // passed below.
    const Mistake mistakes[] = {
        {"Lmap: {}", "unknown component 'Lmap'"},
        {"Lamp: {Powre: 1}", "no setting 'Powre'"},
        {"Lamp: {Power: much}", "whole number"},
        {"Lamp: {Mode: Fast}", "not one of"},
        {"Lamp: {Spare: Nowhere}", "no object 'Nowhere'"},
        {"Lamp: {Shared: Test/Lamp}", "no resource 'Test/Lamp'"},
        {"Lamp: {OnLit: Lamp.Explode}", "no handler 'Explode'"},
        {"Lamp: {Term: TEXT_UNHEARD_OF}", "unknown term"},
        {"/a: {inherits: Test/Lamp, with: {lable: x}}", "no parameter 'lable'"},
        {"inherits: Test/Bad9", "inherits from itself"},
        {"tag: b", "appears twice"},
        {"Lamp: {Power: ]", "did not find"},
    };
    ExpectTheLintToFindEach(mistakes, "tag: a");
}

} // namespace
} // namespace Stonefray
