/*
 * Checks where rectangles end up on the screen, first by anchors, margins and parents alone, then
 * under rows, columns, grids and fitters. Expected values are x, y, width and height in pixels,
 * measured from the lower left corner with y pointing up. The window starts at 540 by 960. After a
 * change to the window or to a laid-out child, the tests step the engine before they read the
 * result.
 */
#include "engine/ui/Layout.h"
#include "engine/core/Types.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "support/UITest.h"

namespace Stonefray {
namespace {

using Rectangles = UITest;
using Layouts = UITest;

// Stands in for a layout and counts the calls. Since arranging is done per axis, one layout pass
// can add more than one, so the test compares counts and expects no fixed number.
class CountingLayout : public UIComponent, public ILayoutController {
public:
    int arranged = 0;

    void ArrangeChildren(Axis) override { ++arranged; }

    DESCRIBE(CountingLayout, UIComponent);
};

TEST_F(Rectangles, PresetsMarginsAndOffsetsPlaceARectangle) {
    // Four margins run left, top, right, bottom: [1, 2, 3, 4] gives x 1, y 4, width 540 - 1 - 3 =
    // 536 and height 960 - 2 - 4 = 954. A size of 0 stretches along that axis, and a stretched
    // axis ignores its size, as the 999 shows.
    const std::pair<const char*, Rect> cases[] = {
        {"{}", {0, 0, 540, 960}},
        {"{size: [100, 60]}", {220, 450, 100, 60}},
        {"{size: [0, 60], margin: [20, 0]}", {20, 450, 500, 60}},
        {"{anchor: top-right, size: 40, margin: 8}", {492, 912, 40, 40}},
        {"{anchor: bottom-stretch, size: [999, 80], margin: {left: 10}, offset: [0, 5]}", {10, 5, 530, 80}},
        {"{margin: [1, 2, 3, 4]}", {1, 4, 536, 954}},
        {"{anchorMin: [0.5, 0], anchorMax: [1, 0.5], pivot: 0}", {270, 0, 270, 480}}};
    for (const auto& [settings, expected] : cases) {
        Show(fmt::format("/Plain: {{/Box: {{RectTransform: {}}}}}", settings));
        EXPECT_EQ(At("Plain/Box").ScreenRect(), expected) << settings;
    }
}

TEST_F(Rectangles, TheCanvasGrowsInATallWindowAndIsAColumnInAWideOne) {
    Show("/Bar: {RectTransform: {anchor: top-stretch, size: 50}}\n/Backdrop: {RectTransform: screen}");
    // Twice the width doubles the scale, so the bar's 50 becomes 100 pixels and starts at 2340 -
    // 100 = 2240.
    Screen::SetSize({1080, 2340});
    Step();
    EXPECT_EQ(At("Bar").ScreenRect(), (Rect{0, 2240, 1080, 100}));
    for (const int width : {1600, 1800}) {
        Screen::SetSize({width, 960});
        Step();
        // In a wide window the canvas stays a centred column 600 wide, from 500 to 1100 when the
        // window is 1600. The backdrop's screen preset leaves the column and fills the window.
        EXPECT_EQ(At("Bar").ScreenRect(), (Rect{width / 2.0f - 300, 910, 600, 50}));
        EXPECT_EQ(At("Backdrop").ScreenRect(), RectBetween({0, 0}, {width, 960}));
    }
}

TEST_F(Rectangles, MovingReparentingAndCloningAgreeWithTheAnchoredPosition) {
    GameObject& root =
        Show("/Panel: {RectTransform: {size: 200}, /Box: {RectTransform: {anchor: top-stretch, size: 20}}}");
    RectTransform& box = At("Panel/Box");
    box.Owner().SetPosition(box.Owner().Position() + Vector3(5, -7, 0));
    EXPECT_EQ(box.AnchoredPosition(), Vector2(5, -7));
    At("Panel").SetHeight(300);
    // The panel is now 300 high and centred, so its top is at 630. The box hangs from it: 630 - 20
    // - 7 = 603, and 170 + 5 = 175 across.
    const Rect place{175, 603, 200, 20};
    EXPECT_EQ(box.ScreenRect(), place);

    // The clone keeps its anchored position and stretches over the new parent, so it lands at 960
    // - 20 - 7 = 933 with the full width of 540.
    EXPECT_EQ(Instantiate(&box, &root)->ScreenRect(), (Rect{5, 933, 540, 20}));
    // By default a new parent keeps the place on the screen and the anchored position is worked
    // out again. Passing false below does the opposite.
    box.Owner().SetParent(&root);
    EXPECT_EQ(box.ScreenRect(), place);
    box.Owner().SetParent(root.Find("Panel"));
    EXPECT_EQ(box.AnchoredPosition(), Vector2(5, -7));
    box.Owner().SetParent(&root, false);
    EXPECT_EQ(box.ScreenRect(), (Rect{5, 933, 540, 20}));
}

TEST_F(Layouts, ARowKeepsSizesSharesSpareRoomAndFollowsItsChildren) {
    Show(R"(
/Row:
  RectTransform: {anchor: bottom-left, size: [400, 100]}
  HorizontalLayout: {spacing: 10, padding: 20}
  /Icon: {RectTransform: {size: 40}}
  /One: {}
  /Two: {LayoutElement: {flexibleWidth: 2}}
  /Badge: {RectTransform: {anchor: top-right, size: 10}, LayoutElement: {ignore: true}})");
    // Padding leaves 360 of the 400. Less the icon's 40 and two gaps of 10, 300 is shared 1 to 2
    // as 100 and 200. Badge is ignored, so it takes neither room nor a gap.
    EXPECT_EQ(At("Row/Icon").ScreenRect(), (Rect{20, 30, 40, 40}));
    EXPECT_EQ(At("Row/One").ScreenRect(), (Rect{70, 20, 100, 60}));
    EXPECT_EQ(At("Row/Two").ScreenRect(), (Rect{180, 20, 200, 60}));
    EXPECT_EQ(At("Row/Badge").ScreenRect(), (Rect{390, 90, 10, 10}));

    At("Row/One").Owner().SetActive(false);
    Step();
    // Without One there is a single gap, so Two gets 360 - 40 - 10 = 310.
    EXPECT_EQ(At("Row/Two").ScreenRect(), (Rect{70, 20, 310, 60}));
}

TEST_F(Layouts, AFittedColumnGrowsWithItsWrappedTextAndItsGrid) {
    Show(R"(
/Column:
  RectTransform: {anchor: top, size: [220, 0]}
  VerticalLayout: {}
  SizeFitter: height
  /Text: {Label: {text: Short, size: 20}}
  /Grid: {GridLayout: {cellSize: 100, spacing: 10}, /A: {}, /B: {}, /C: {}})");
    // One line of text is 24 high. Two cells and a gap take 210 of the 220 width, so three cells
    // need two rows: 100 + 10 + 100.
    EXPECT_FLOAT_EQ(At("Column").Height(), 24 + 210);
    // C starts the second row. The 10 left over is split, so x is 160 + 5, and y is 960 - 24 - 100
    // - 10 - 100 = 726.
    EXPECT_EQ(At("Column/Grid/C").ScreenRect(), (Rect{165, 726, 100, 100}));

    At<Label>("Column/Text").SetText("A text that is too long for one line");
    Destroy(&At("Column/Grid/A").Owner());
    Step();
    // The text now takes two lines, and the two cells left fit in one row.
    EXPECT_FLOAT_EQ(At("Column").Height(), 48 + 100);
    EXPECT_FALSE(At<Label>("Column/Text").IsTruncated());
}

TEST_F(Layouts, NothingIsLaidOutAgainUntilSomethingChanges) {
    RegisterTypes<CountingLayout>();
    Show(R"(
/Column:
  RectTransform: {anchor: top, size: [220, 0]}
  CountingLayout: {}
  /Text: {Label: {text: Short}})");
    auto& layout = At<CountingLayout>("Column");
    auto& label = At<Label>("Column/Text");
    const int once = layout.arranged;
    EXPECT_GT(once, 0);
    // Setting the text it already has must not ask for a new layout.
    label.SetText("Short");
    Step(10);
    EXPECT_EQ(layout.arranged, once);

    label.SetText("Longer");
    Step();
    const int twice = layout.arranged;
    EXPECT_GT(twice, once);
    Step(10);
    EXPECT_EQ(layout.arranged, twice);
}

} // namespace
} // namespace Stonefray
