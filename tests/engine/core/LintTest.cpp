#include "engine/core/Lint.h"

#include "engine/core/Types.h"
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

} // namespace
} // namespace Stonefray
