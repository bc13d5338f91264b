/*
 * Feeds made-up fragments, scenes and C++ sources to the lint and checks which screens it reports
 * as unregistered. Content is added first and the lint runs over it afterwards. The errors are
 * then searched both for the texts that must be there and for those that must not. The class names
 * only group the tests, since both fixtures add nothing to EngineTest.
 */
#include "ui/screens/ScreenLint.h"
#include "engine/core/Files.h"
#include "engine/core/Lint.h"
#include "support/EngineTest.h"

namespace Stonefray {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ScreenLintTest : public EngineTest {};

TEST_F(ScreenLintTest, AScreenOnlyCountsUnderARegistry) {
    // Placed as the front end places its screens: this one passes.
    AddContent("resources/Test/Placed.yaml", "fragment: true\ninherits: UI/Popup\nwith: {title: TITLE_HOW_TO_PLAY}");
    AddContent("scenes/scn_TestScreens.yaml", R"(
/Frame:
  RegisterChildScreens:
  /Placed: {inherits: Test/Placed}
/Stray: {inherits: UI/Popup, with: {title: TITLE_HOW_TO_PLAY}}
/Opener: {ShowScreenByName: , OnEvent: ShowScreenByName.UI_ShowScreen(Stray)}
)");
    const Mistake mistakes[] = {
        {"inherits: UI/Popup", "the screen Test/Bad0 is under no RegisterChildScreens"},
        {"MenuScreen: {IsPopup: true}", "the screen Test/Bad1 is under no RegisterChildScreens"},
    };
    const std::set<std::string> errors = ExpectTheLintToFindEach(mistakes, "fragment: true");

    // A screen that stands in a scene but outside a registry is never registered, so its id names nothing.
    EXPECT_THAT(errors, Contains(HasSubstr("scn_TestScreens.yaml:6: there is no screen 'Stray'")));
    EXPECT_THAT(errors, Not(Contains(HasSubstr("Test/Placed"))));
    // The fragment that the others inherit from must not be reported for having no registry of its
    // own.
    EXPECT_THAT(errors, Not(Contains(HasSubstr("UI/Popup is under"))));
}

class ScreenIdsInCode : public EngineTest {};

TEST_F(ScreenIdsInCode, AScreenThatTheCodeNamesMustBeRegistered) {
    AddContent("scenes/scn_TestScreens.yaml", R"(
/Frame:
  RegisterChildScreens:
  /Placed: {inherits: UI/Popup, with: {title: TITLE_HOW_TO_PLAY}}
)");
    const ScratchFolder sources;
    Files::Write(sources.Path() / "src/Opener.cpp", R"(constexpr char PlacedPopupId[] = "Placed";
constexpr std::string_view LostScreenId = "Lost";
constexpr std::string_view ScreenKey = "screen";
void Open() {
    registry.ShowScreen("Placed");
    registry.GetScreen<MenuScreen>("Gone");
}
)");
    Lint lint;
    lint.Run();
    // Whatever the run logged is taken away here. The checks below read the errors from the Lint
    // object, which is also handed to the search of the sources.
    TakeErrors();
    ScreenLint::RequireScreensNamedInCode(lint, sources.Path() / "src");

    EXPECT_THAT(lint.Errors(), Contains("src/Opener.cpp:2: there is no screen 'Lost' under a RegisterChildScreens"));
    EXPECT_THAT(lint.Errors(), Contains("src/Opener.cpp:6: there is no screen 'Gone' under a RegisterChildScreens"));
    // Only names that stand for a screen are looked for.
    EXPECT_THAT(lint.Errors(), Not(Contains(HasSubstr("'Placed'"))));
    EXPECT_THAT(lint.Errors(), Not(Contains(HasSubstr("'screen'"))));
}

} // namespace
} // namespace Stonefray
