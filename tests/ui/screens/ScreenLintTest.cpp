#include "support/EngineTest.h"

namespace Stonefray {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ScreenLint : public EngineTest {};

TEST_F(ScreenLint, AScreenOnlyCountsUnderARegistry) {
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
    EXPECT_THAT(errors, Not(Contains(HasSubstr("UI/Popup is under"))));
}

} // namespace
} // namespace Stonefray
