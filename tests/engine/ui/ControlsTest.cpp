/*
 * Drives controls the way a player would: Show builds a small tree from YAML, the fixture's
 * helpers feed taps, drags and keys at screen positions, and the tests read back the controls'
 * state or what their callbacks recorded. Positions come mostly from CentreOf, so they follow the
 * layout. Callbacks capture local variables by reference and are called while those are still in
 * scope.
 */
#include "engine/core/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "support/UITest.h"

namespace Stonefray {
namespace {

// Writes one word per pointer event into a single string, so that a comparison checks the kind,
// number and order of events at once.
class PointerLog : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerExitHandler {
public:
    std::string log;

    void OnPointerDown(const PointerEvent& event) override { log += "down "; }
    void OnPointerUp(const PointerEvent& event) override { log += "up "; }
    void OnPointerClick(const PointerEvent& event) override { log += fmt::format("click{} ", event.clickCount); }
    void OnPointerExit(const PointerEvent& event) override { log += "exit "; }

    DESCRIBE(PointerLog, Component);
};

using Controls = UITest;

TEST_F(Controls, APressBubblesUpAndEndsInAClickOnlyIfItStaysPut) {
    RegisterTypes<PointerLog>();
    // Box has no graphic of its own. The press lands on the Image of its child Icon and reaches
    // the log by bubbling up.
    Show(R"(
/List:
  ScrollView: {}
  /Box: {RectTransform: {size: 100}, PointerLog: {}, /Icon: {Image: Icons/Gem}})");
    // Taking the log also empties it, so a check sees just the events since the one before.
    const auto taken = [&] { return std::exchange(At<PointerLog>("List/Box").log, ""); };
    const Vector2 centre = CentreOf("List/Box");

    Tap(centre);
    Press(centre);
    // A move of under 6 units is still a click, and it follows the first tap closely enough to
    // count as the second.
    MoveBy({4, 4});
    Release();
    EXPECT_EQ(taken(), "down up click1 exit down up click2 exit ");

    Press(centre);
    MoveBy({0, 30});
    Release();
    EXPECT_EQ(taken(), "down up exit ") << "the list took the drag";

    Press(centre);
    // Switching the event system off in the middle of a press must still end that press with up
    // and exit, but without a click. The tap that follows leaves no trace.
    EventSystem::Current().SetEnabled(false);
    Release();
    Tap(centre);
    EXPECT_EQ(taken(), "down up exit ");
}

TEST_F(Controls, AButtonIsStoppedByWhatCoversMasksOrLocksIt) {
    // Cover sits on a higher canvas and its image is fully transparent, yet it blocks touches once
    // active. Caption lies over the button too, but lets them through.
    GameObject& root = Show(R"(
/Cover: {active: false, Canvas: 1, Image: {colour: clear}}
/Panel:
  RectTransform: {size: 100}
  CanvasGroup: {}
  Mask: {}
  /Button: {RectTransform: {size: 200}, Button: {}}
/Caption: {Label: Labels let touches through})");
    int clicks = 0;
    At<Button>("Panel/Button").OnClick().Listeners.Add(this, [&](const Variant&) { ++clicks; });
    const auto clicksAt = [&](Vector2 offset) {
        Tap(CentreOf("Panel") + offset);
        return std::exchange(clicks, 0);
    };

    // The panel reaches 50 from its centre and the button 100, so 60 is still on the button but
    // outside the mask.
    EXPECT_EQ(clicksAt({40, 0}), 1);
    EXPECT_EQ(clicksAt({60, 0}), 0);
    root.Find("Cover")->SetActive(true);
    EXPECT_EQ(clicksAt({}), 0);
    root.Find("Cover")->SetActive(false);
    At<CanvasGroup>("Panel").SetInteractable(false);
    EXPECT_EQ(clicksAt({}), 0);
}

TEST_F(Controls, AButtonMayDestroyItselfWhenClicked) {
    Show("/Button: {Button: {}}");
    // The reference turns false once its object is gone. The tap has to finish without touching
    // the button that was destroyed inside its own callback.
    const Ref<GameObject> button = &At("Button").Owner();
    At<Button>("Button").OnClick().Listeners.Add(this, [&](const Variant&) { DestroyImmediate(button); });
    Tap(CentreOf("Button"));
    EXPECT_FALSE(button);
}

TEST_F(Controls, OneToggleOfAGroupStaysOn) {
    GameObject& root = Show(R"(
/Tabs:
  ToggleGroup: {}
  HorizontalLayout: {}
  /A: {Toggle: {isOn: true, whenOn: Mark}, /Mark: {}}
  /B: {Toggle: {}})");
    // The first tap turns B on and A off, which hides A's Mark. The second would turn B off, but
    // the group keeps it on.
    Tap(CentreOf("Tabs/B"));
    Tap(CentreOf("Tabs/B"));
    EXPECT_TRUE(At<Toggle>("Tabs/B").IsOn());
    EXPECT_FALSE(root.Find("Tabs/A/Mark")->IsActive());
}

TEST_F(Controls, AnInputFieldEditsByCharactersAndEscapeUndoes) {
    Show("/Field: {RectTransform: {size: [300, 50]}, InputField: {label: Text, maxCharacters: 8}, /Text: {Label: "
         "{align: left}}}");
    InputField& field = At<InputField>("Field");
    std::vector<std::string> submitted;
    field.OnSubmit.Listeners.Add(this, [&](const Variant& text) { submitted.push_back(*text.As<std::string>()); });

    // Nothing has focus yet, so this text must not reach the field.
    Type("unheard");
    Tap(CentreOf("Field"));
    Type("<b>é❤️");
    // The heart is two code points but one character, so a single Backspace removes both.
    Hit(Key::Backspace);
    Hit(Key::Left);
    // The caret stands before é. With the 4 characters of "<b>é" already there, the limit of 8
    // leaves room for 1234, and 5 and 6 are dropped.
    Type("123456");
    Hit(Key::Enter);
    EXPECT_THAT(submitted, testing::ElementsAre("<b>1234é"));
    EXPECT_EQ(At<Label>("Field/Text").PlainText(), "<b>1234é");

    // A tap just inside the lower left corner puts the caret before the first character, so Delete
    // removes "<".
    Tap(At("Field").ScreenRect().Min() + 1.0f);
    Hit(Key::Delete);
    EXPECT_EQ(field.Text(), "b>1234é");
    // Escape goes back to the text as it was when this edit began, which is the submitted one, not
    // an empty field.
    Hit(Key::Escape);
    EXPECT_EQ(field.Text(), "<b>1234é");

    Tap(CentreOf("Field"));
    Tap({5, 5});
    EXPECT_FALSE(field.IsFocused());
}

} // namespace
} // namespace Stonefray
