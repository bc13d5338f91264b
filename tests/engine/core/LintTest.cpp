#include "engine/core/Lint.h"

#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "foundation/Utils.h"
#include "support/EngineTest.h"

namespace Stonefray {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Answers one message through its description and forgets to list the other.
class Beacon : public Component {
public:
    void OnScreenShown() {}
    void Ping() {}

    DESCRIBE(Beacon, Component, Ping);
};

class MessageHandlers : public EngineTest {
protected:
    MessageHandlers() { RegisterTypes<Beacon>(); }

    std::set<std::string> Check() {
        Lint lint;
        lint.RequireDescribedHandlers(m_Sources.Path() / "src");
        return lint.Errors();
    }

    void Write(const std::string& file, std::string_view code) { Files::Write(m_Sources.Path() / "src" / file, code); }

    ScratchFolder m_Sources;
};

TEST_F(MessageHandlers, AHandlerThatAMessageNamesMustBeDescribed) {
    Write("Beacon.h", R"(class Beacon : public Component {
public:
    void OnScreenShown();
    void Ping();
    DESCRIBE(Beacon, Component, Ping);
};
)");
    Write("Beacon.cpp", "void Beacon::OnScreenShown() {}\nvoid Beacon::Ping() {}\n");
    Write("Unregistered.h", "struct Gadget {\n    void OnScreenShown();\n};\n");
    Write("Show.cpp", R"(void Show(GameObject& screen) {
    screen.BroadcastMessage("OnScreenShown");
    screen.SendMessage("Ping");
}
)");
    // Once, where the class declares it; a type that nothing registers is no component and gets no message.
    EXPECT_THAT(Check(), ElementsAre(HasSubstr("src/Beacon.h:3: Beacon::OnScreenShown answers the message")));

    // Nothing sends it any more, so nothing is missing.
    Write("Show.cpp", "void Show(GameObject& screen) { screen.SendMessage(\"Ping\"); }\n");
    EXPECT_THAT(Check(), IsEmpty());
}

class InlineSprites : public EngineTest {};

TEST_F(InlineSprites, ASpriteThatATextShowsMustExist) {
    AddContent("texts/en/Test.yaml", "TEST_FINE: \"<sprite name=Coin> 5\"\nTEST_LOST: \"<sprite name=Cion> 5\"\n");
    const Mistake mistakes[] = {
        {"/Child: {Label: {Text: '<sprite name=Cion> 5'}}", "there is no sprite 'Icons/Cion'"},
        {"DataBinding: {Bind: Label/Text = LocalPlayerProfile/SkillRating, StringFormat: '<sprite name=Cion> {0}'}",
         "shows the sprite 'Icons/Cion'"},
    };
    const std::set<std::string> errors = ExpectTheLintToFindEach(mistakes, "Label: x");
    EXPECT_THAT(errors, Contains(HasSubstr("Test.yaml:2: TEST_LOST shows the sprite 'Icons/Cion'")));
    EXPECT_THAT(errors, Not(Contains(HasSubstr("TEST_FINE"))));
    EXPECT_THAT(errors, Not(Contains(HasSubstr("Icons/Coin'"))));
}

class TermsGivenTwice : public EngineTest {};

TEST_F(TermsGivenTwice, ATermGivenInTwoFilesIsShownAtBoth) {
    AddContent("texts/en/TestA.yaml", "TEST_TWICE: one\n");
    AddContent("texts/en/TestB.yaml", "TEST_ONCE: two\nTEST_TWICE: three\n");
    Lint lint;
    lint.Run();
    TakeErrors();
    // Whichever file is read first, the mistake names both places, so that the one just written is among them.
    EXPECT_THAT(lint.Errors(), Contains(AllOf(HasSubstr("the term TEST_TWICE is given again"),
                                              HasSubstr("TestA.yaml:1"), HasSubstr("TestB.yaml:2"))));
    EXPECT_THAT(lint.Errors(), Not(Contains(HasSubstr("TEST_ONCE"))));
}

class LabelOutlines : public EngineTest {};

TEST_F(LabelOutlines, ALabelOutlinedInTheColourOfItsLettersIsRefused) {
    const Mistake mistakes[] = {
        {"/Dark: {Label: {Text: x, Style: label, Colour: outline}}", "outlined in the colour of its letters"},
    };
    // A shadow asks for its outline itself, and means it.
    const std::set<std::string> errors = ExpectTheLintToFindEach(
        mistakes, "/Shadow: {Label: {Text: x, Style: label, Colour: outline, OutlineColour: outline}}");
    EXPECT_THAT(errors, Not(Contains(HasSubstr("Bad0.yaml:1:"))));
}

class PictureNames : public EngineTest {};

TEST_F(PictureNames, APictureThatSettingsOnlyNameMustExist) {
    AddContent(
        "resources/Test/Links.yaml",
        "type: TauntAssetLinks\nTaunts:\n  - {Name: fine, Image: Icons/Coin}\n  - {Name: lost, Image: Icons/Cion}\n");
    Lint lint;
    lint.Run();
    // The rest of the test content is not the game's, and has mistakes of its own.
    TakeErrors();
    EXPECT_THAT(lint.Errors(), Contains(AllOf(HasSubstr("Links.yaml"), HasSubstr("there is no sprite Icons/Cion"))));
    EXPECT_THAT(lint.Errors(), Not(Contains(HasSubstr("sprite Icons/Coin"))));
}

/// A setting that content writes through its property, and one that names a property that its type lacks.
class Gauge : public Component {
public:
    void SetLevel(float level) { m_Level = Clamp01(level); }

    float m_Level = 0;
    float m_Other = 0;
    float m_Reading = 0;
    struct Mark {
        std::string Name;
        DESCRIBE_RECORD(Mark, Name);
    };
    std::vector<Mark> m_Marks;

    DESCRIBE(Gauge, Component, m_Level, m_Other, m_Reading, m_Marks, SetLevel);
    static void DescribeAttributes(auto& field) {
        field("m_Level").exposeProperty.emplace("Level");
        field("m_Other").exposeProperty.emplace("Missing");
        field("m_Reading").range = {0, 1};
        field("m_Marks").arrayElementTitle = {"Name"};
    }

    /// Declared inside another registered type.
    class Needle : public Component {
        DESCRIBE(Needle, Component);
    };
};

class Dial : public Gauge {
    DESCRIBE(Dial, Gauge);
};

class SettingAttributes : public EngineTest {
protected:
    SettingAttributes() { RegisterTypes<Gauge, Gauge::Needle, Dial>(); }
};

// What a type says of its settings is judged as content gives them: the ends of a range, the titles of a list's
// entries, a list of names for an enum that is no set of flags, and a property that a setting is written through.
TEST_F(SettingAttributes, TheLintRefusesWhatASettingsAttributesForbid) {
    const Mistake mistakes[] = {
        {"SoundCueTrigger: {Sound: {type: SoundCue, SoundProperties: {Volume: {min: 0, max: 1.5}}}}",
         "1.5 is outside 0 to 1, the range of volume"},
        {"SoundCueTrigger: {Sound: {type: SoundCue, SoundProperties: {Priority: 300}}}", "300 is outside 0 to 256"},
        {"SoundCueTrigger: {Sound: {type: SoundCue, Elements: [{Sound: Audio/UI/Tap, Delay: {min: -1, max: 0}}]}}",
         "-1 is outside 0 to 60"},
        {"Tutorial: {Stages: [{Name: a, Steps: [{type: SetAIPersona, Persona: {type: AI_Persona, CardLevelRange: "
         "{min: -20, max: 0}}}]}]}",
         "-20 is outside -14 to 14"},
        {"Tutorial: {Stages: [{Name: a}, {Name: b}, {Name: a}]}", "a second entry of Stages is titled 'a'"},
        {"Tutorial: {Stages: [{Name: a}, {Steps: []}]}", "an entry of Stages needs its Name"},
        {"BlockControl: {BlockDictionary: [{BlockName: Wood}, {BlockName: Wood}]}", "titled 'Wood'"},
        {"SoundCueTrigger: {Sound: {type: SoundCue, SoundProperties: {ThrottleType: [KillOldest, DoNotPlay]}}}",
         "ThrottleType is no set of flags"},
        {"Gauge: {Other: 2}", "m_Other is written through the property Missing, which Gauge cannot write"},
    };
    // A set of flags takes its list, and a range its ends.
    const std::set<std::string> errors = ExpectTheLintToFindEach(
        mistakes, "/Fine: {HealthComponent: {TakeDamageFlags: [TakeDamageAsBlock, TakeDamageAsUnit]}, "
                  "SoundCueTrigger: {Sound: {type: SoundCue, SoundProperties: {Volume: {min: 0, max: 1}}}}}");
    EXPECT_THAT(errors, Not(Contains(HasSubstr(".yaml:1:"))));
}

// The lint holds designers to a range and to titles; the game takes what they wrote, with nothing logged.
TEST_F(SettingAttributes, TheGameLoadsWhatOnlyTheLintRefuses) {
    const Mistake mistakes[] = {
        {"Gauge: {Reading: 1.5}", "1.5 is outside 0 to 1, the range of Reading"},
        {"Gauge: {Marks: [{Name: low}, {}]}", "an entry of Marks needs its Name"},
        {"Gauge: {Marks: [{Name: low}, {Name: low}]}", "a second entry of Marks is titled 'low'"},
    };
    ExpectTheLintToFindEach(mistakes, "/Fine: {}");

    RestartEngine();
    EXPECT_FLOAT_EQ(Spawn(mistakes[0].first).GetComponent<Gauge>()->m_Reading, 1.5f);
    EXPECT_EQ(Spawn(mistakes[1].first).GetComponent<Gauge>()->m_Marks.size(), 2u);
    EXPECT_EQ(Spawn(mistakes[2].first).GetComponent<Gauge>()->m_Marks.size(), 2u);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SettingAttributes, ASettingExposedThroughAPropertyIsWrittenThroughItsSetter) {
    EXPECT_FLOAT_EQ(Spawn("Gauge: {Level: 1.5}").GetComponent<Gauge>()->m_Level, 1);
    EXPECT_FLOAT_EQ(Spawn("Dial: {Level: -2}").GetComponent<Dial>()->m_Level, 0) << "as its base says";
    EXPECT_FLOAT_EQ(Spawn("Image: {FillAmount: 1.5}").GetComponent<Image>()->FillAmount(), 1);
}

TEST_F(SettingAttributes, TheTypesInheritedFromOneLeaveOutNestedOnesUnlessAskedAndAreNoneRatherThanEmpty) {
    const auto names = [](const std::optional<std::vector<const TypeInfo*>>& types) {
        std::vector<std::string_view> found;
        for (const TypeInfo* type : types.value_or(std::vector<const TypeInfo*>{}))
            found.push_back(type->Name());
        return found;
    };
    EXPECT_THAT(names(Utils::GetTypesInheritedFrom<Gauge>(false)), ElementsAre("Dial"));
    EXPECT_EQ(Utils::GetTypesInheritedFrom<Dial>(true), std::nullopt);
    const auto components = Utils::GetTypesInheritedFrom<Component>(true);
    ASSERT_TRUE(components);
    EXPECT_THAT(names(components), Contains("Needle"));
    EXPECT_THAT(names(components), Contains("Gauge"));
    EXPECT_THAT(names(Utils::GetTypesInheritedFrom<Component>(false)), Not(Contains("Needle")));
    EXPECT_THAT(names(Utils::GetTypesInheritedFrom<Component>(false)), Contains("Gauge"));
}

} // namespace
} // namespace Stonefray
