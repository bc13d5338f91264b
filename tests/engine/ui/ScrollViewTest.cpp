/*
 * Drags, flings and wheels a scroll view, and follows its content frame by frame. ShowList builds
 * a view with a range of 5000 - 500 = 4500, Grab starts a drag, and Scrolled reads the content's
 * offset, which is 0 at the top and grows on the way down. Normalized positions run the other way,
 * with 0 at the bottom. The last test puts a recycling list on the same view.
 */
#include "engine/ui/ScrollView.h"
#include "engine/core/Types.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollBar.h"
#include "support/UITest.h"

namespace Stonefray {
namespace {

// Remembers the index its list hands to ScrollCellIndex, and holds -1 until then.
class NumberedCell : public Component {
public:
    int element = -1;

    void ScrollCellIndex(int index) { element = index; }

    DESCRIBE(NumberedCell, Component, ScrollCellIndex);
};

class Scrolling : public UITest {
public:
    /// A view 500 high on a content 5000 high.
    ScrollView& ShowList(std::string_view settings = "", std::string_view more = "") {
        // The first argument joins the ScrollView's own settings and the second becomes a further
        // entry of List. Braces meant for YAML are doubled because fmt reads this text.
        Show(fmt::format(R"(
/List:
  RectTransform: {{size: 500}}
  ScrollView: {{content: Content, viewport: View, horizontal: false, {}}}
  /View: {{RectTransform: {{}}, /Content: {{RectTransform: {{anchor: top-stretch, size: 5000}}}}}}
  /Bar:
    RectTransform: {{anchor: right-stretch, size: 20}}
    ScrollBar: Handle
    /Handle: {{RectTransform: {{}}}}
  {})",
                         settings, more));
        return At<ScrollView>("List");
    }

    RectTransform& Content() { return At("List/View/Content"); }
    float Scrolled() { return Content().AnchoredPosition().y; }
    // Presses and moves 12 units, enough to turn the press into a drag, so the moves that follow
    // scroll the content.
    void Grab(float direction) {
        Press(CentreOf("List"));
        MoveBy({0, 12 * direction});
    }
};

TEST_F(Scrolling, APullPastTheEdgeIsResistedAndSpringsBackWithoutOvershoot) {
    ShowList();
    Grab(-1);
    MoveBy({80, -100});
    // Of the 100 units pulled past the edge, only about half come through.
    EXPECT_NEAR(Scrolled(), -49.5f, 0.1f);
    // The view doesn't scroll horizontally, so the 80 units sideways are lost.
    EXPECT_EQ(Content().AnchoredPosition().x, 0);
    Advance(1);
    Release();
    // Looks at the offset in each frame, as an overshoot in the middle would no longer show at the
    // end.
    for (int i = 0; i < 60; ++i, Step())
        ASSERT_LE(Scrolled(), 0);
    EXPECT_NEAR(Scrolled(), 0, 0.02f);
}

TEST_F(Scrolling, AFlingSlowsDownAndReportsOnlyWhileItMoves) {
    ScrollView& view = ShowList();
    int reports = 0;
    view.OnValueChanged().Listeners.Add(this, [&](const Variant&) { ++reports; });
    Grab(1);
    // 400 units in 24 frames of 1/60 second take 0.4 seconds, hence a speed of about 1000.
    MoveBy({0, 400}, 24);
    // A step in which no time passes must not spoil the measured speed.
    TheEngine().Step(0);
    Release();
    const float speed = view.Velocity().y;
    EXPECT_NEAR(speed, 1000, 60);
    reports = 0;
    Step(60);
    // The speed falls to 0.135 of itself in one second, here 60 steps, and every one of them moves
    // the content and reports it.
    EXPECT_NEAR(view.Velocity().y, speed * 0.135f, 1);
    EXPECT_EQ(reports, 60);

    Advance(3);
    reports = 0;
    Step(5);
    EXPECT_EQ(reports, 0);
}

TEST_F(Scrolling, AClampedViewNeverPassesAnEdge) {
    ScrollView& view = ShowList("movementType: clamped");
    Grab(-1);
    MoveBy({0, -100});
    EXPECT_EQ(Scrolled(), 0);
    Release();

    Input::Feed::Scroll({1, 0});
    Step();
    EXPECT_GT(Scrolled(), 0) << "a sideways wheel scrolls a vertical list";
    // Far more than the range, so the content must stop at the bottom edge, 4500.
    Input::Feed::Scroll({0, -1000});
    Step();
    EXPECT_FLOAT_EQ(Scrolled(), 4500);
    view.SetVelocity({0, 1000});
    Step();
    EXPECT_FLOAT_EQ(Scrolled(), 4500);
}

TEST_F(Scrolling, ItSpringsBackAfterBeingHiddenInMidDrag) {
    ScrollView& view = ShowList();
    Grab(-1);
    MoveBy({0, -100});
    // Hiding the view has to end the drag, because the release comes while it is inactive. A view
    // that still thought itself held would not spring back.
    view.Owner().SetActive(false);
    Release();
    view.Owner().SetActive(true);
    Advance(1);
    EXPECT_NEAR(Scrolled(), 0, 0.02f);
}

TEST_F(Scrolling, ItKeepsItsPlaceWhileScaledToNothing) {
    ScrollView& view = ShowList();
    // With a scale of 0 the view has no size on the screen, and positions there can't be turned
    // back into local ones. Half of 4500 must hold all the same.
    view.Owner().SetLocalScale(Vector3(0));
    view.SetVerticalNormalizedPosition(0.5f);
    Step(10);
    EXPECT_FLOAT_EQ(Scrolled(), 2250);
}

TEST_F(Scrolling, ABarScrollsAndGivesItsRoomBackWhenNotNeeded) {
    ShowList("verticalScrollbar: Bar, verticalScrollbarVisibility: auto-hide-and-expand-viewport, "
             "verticalScrollbarSpacing: 4");
    // The bar takes 20 and the spacing 4, so 476 of the 500 remain.
    EXPECT_EQ(Content().Width(), 476);
    EXPECT_NEAR(At("List/Bar/Handle").Height(), 50, 0.01f);
    Press(CentreOf("List/Bar/Handle"));
    // The handle is a tenth of the bar, 50, and can travel 450. Moving it by 225 is half the way,
    // so the content moves by half of 4500.
    MoveBy({0, -225});
    Release();
    EXPECT_NEAR(Scrolled(), 2250, 0.1f);

    // Content of 100 fits into the view, so the bar hides, the width comes back and the offset
    // returns to 0.
    Content().SetHeight(100);
    Advance(2);
    EXPECT_FALSE(At("List/Bar").Owner().IsActive());
    EXPECT_EQ(Content().Width(), 500);
    EXPECT_NEAR(Scrolled(), 0, 0.02f);
}

TEST_F(Scrolling, ARecyclingListCoversTheViewWithAFewCells) {
    RegisterTypes<NumberedCell>();
    AddContent("resources/Cell.yaml", "RectTransform: {size: [0, 92]}\nNumberedCell: {}");
    ScrollView& view = ShowList("", "RecyclingList: res:Cell");
    RecyclingList& list = At<RecyclingList>("List");
    // Finds the cell that covers a point this far below the top edge of the view, or returns -1
    // when there is none.
    const auto elementAt = [&](float depth) {
        for (const NumberedCell* cell : list.GetComponentsInChildren<NumberedCell>())
            if (cell->GetComponent<RectTransform>()->ContainsScreenPoint(CentreOf("List") + Vector2(0, 250 - depth)))
                return cell->element;
        return -1;
    };

    list.SetTotalCount(10000);
    list.RefillCells(700);
    Step();
    EXPECT_EQ(elementAt(10), 700);
    // Cells are 92 high, so depth 450 falls into the fifth one, 700 + 4.
    EXPECT_EQ(elementAt(450), 704);
    view.SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_EQ(elementAt(490), 9999);
    // At most seven cells of 92 can touch a view of 500, so ten thousand elements need only a
    // handful of objects.
    EXPECT_LE(Content().Owner().ChildCount(), 8);

    list.SetTotalCount(1);
    list.RefillCells();
    Step();
    EXPECT_EQ(elementAt(10), 0);
    // The single cell ends at 92, so nothing covers depth 110.
    EXPECT_EQ(elementAt(110), -1);
}

} // namespace
} // namespace Stonefray
