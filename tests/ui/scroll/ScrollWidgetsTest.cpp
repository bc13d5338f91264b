/*
 * Exercises the scrolling widgets with simulated presses, moves and releases: an eased scroll
 * view, a pager, a ring and a strip. Each test builds its widget from a short description, acts on
 * it and lets frames pass, since easing, snapping and flinging are spread over time. Distances are
 * in screen units on a window of 540 by 960 unless a test resizes it. The expected positions
 * follow from these sizes, so changing a size means working the numbers out again.
 */
#include "engine/render/Screen.h"
#include "support/UITest.h"
#include "ui/scroll/Carousel.h"
#include "ui/scroll/CarouselLayout.h"
#include "ui/scroll/FixedScrollRectTweener.h"
#include "ui/scroll/Swipie.h"

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::Pair;

class ScrollTweener : public UITest {
public:
    // The doubled braces are the way to write single ones in a format string; the lone pair
    // receives the flag.
    FixedScrollRectTweener& ShowList(bool locks) {
        Show(fmt::format(R"(
/List:
  FixedScrollRect: {{content: Content, horizontal: false}}
  FixedScrollRectTweener: {{disableDragWhileTweening: {}}}
  /Content: {{RectTransform: {{anchor: top-stretch, size: 5000}}}})",
                         locks));
        return At<FixedScrollRectTweener>("List");
    }
};

TEST_F(ScrollTweener, EasesOutUntilADragStopsIt) {
    FixedScrollRectTweener& tweener = ShowList(false);
    EXPECT_FLOAT_EQ(tweener.GetScrollDuration({0, 0}), 1);
    tweener.ScrollVertical(0);
    Step(29);
    // About half of the one second has passed. A sine ease-out has then covered sin(45°) = 0.707
    // of the way from 1, the top, down to 0.
    EXPECT_NEAR(tweener.GetCurrentPos().y, 1 - 0.707f, 0.001f);

    Press({100, 100});
    // The drag is sideways and the list scrolls only vertically, so it stops the ease without
    // moving the content itself.
    MoveBy({20, 0});
    const Vector2 stopped = tweener.GetCurrentPos();
    Advance(1);
    EXPECT_EQ(tweener.GetCurrentPos(), stopped);
}

TEST_F(ScrollTweener, ALockedViewIsFreedHoweverTheEaseEnds) {
    FixedScrollRectTweener& tweener = ShowList(true);
    // The ease can run out, be replaced by an instant jump or be cut off by switching the object
    // off. Each way has to release the lock.
    const std::function<void()> endings[] = {[&] { Advance(1); }, [&] { tweener.ScrollVertical(1, 0); },
                                             [&] { tweener.Owner().SetActive(false); }};
    for (const auto& end : endings) {
        tweener.ScrollVertical(0.5f, 0.5f);
        EXPECT_FALSE(At<FixedScrollRect>("List").Vertical());
        end();
        EXPECT_TRUE(At<FixedScrollRect>("List").Vertical());
        // Freeing the view restores the axes as they were; it must not switch on the horizontal
        // one, which was off from the start.
        EXPECT_FALSE(At<FixedScrollRect>("List").Horizontal());
    }
}

class Pager : public UITest {
public:
    Pager() {
        Show("/Pager: {SwipieController: {}, Swipie: Root, /Root: {}}");
        pager = &At<Swipie>("Pager");
        for (int i = 0; i < 4; ++i)
            pager->AddPage(Spawn("FrameContent: Body\n/Body: {}"), "Page", false, true);
        pager->OnActivePageChanged.Add(this, [this](int from, int to) { changes.emplace_back(from, to); });
    }

    // Holding still before the release lets the speed of the drag die away. The three seconds
    // afterwards leave time for the page to settle before it is read.
    int PageAfterDrag(Vector2 distance, float heldStill = 0) {
        Press(Vector2(Screen::Size()) / 2.0f);
        Step(2);
        MoveBy(distance, 20);
        Advance(heldStill);
        Release();
        Advance(3);
        return pager->ActivePage();
    }

    bool IsShown(int page) const { return pager->GetPage(page)->m_Content->Child(0).IsActive(); }

    Ref<Swipie> pager;
    std::vector<std::pair<int, int>> changes;
};

TEST_F(Pager, AReleaseMovesAtMostOnePageInTheDirectionOfTheDrag) {
    EXPECT_EQ(PageAfterDrag({100, 0}), 0) << "there is nothing before the first page";
    EXPECT_EQ(PageAfterDrag({-20, 0}), 0) << "too short";
    EXPECT_EQ(PageAfterDrag({-100, 300}), 0) << "vertical";
    EXPECT_EQ(PageAfterDrag({-200, 0}, 0.5f), 0) << "held still before the release";
    EXPECT_EQ(PageAfterDrag({-60, 0}), 1);
    EXPECT_THAT(changes, ElementsAre(Pair(0, 1)));
    EXPECT_TRUE(IsShown(1) && !IsShown(0) && !IsShown(2));
    // The drag is more than two page widths long, yet it moves only from page 1 to page 2.
    EXPECT_EQ(PageAfterDrag({-1200, 0}), 2);

    Screen::SetSize({1600, 960});
    EXPECT_EQ(PageAfterDrag({200, 0}), 1) << "in a wide window";
    pager->SetInputEnabled(false);
    // With input disabled the pager refuses this call as well as the drag. Otherwise the page
    // would be 3, or 0 after the drag, and not still 1.
    pager->SetTargetPage(3);
    EXPECT_EQ(PageAfterDrag({200, 0}), 1);
}

TEST_F(Pager, ItHearsNothingWhileTheMainFrameBlocksInput) {
    Spawn("MainFrameController: {globalInputBlocker: Blocker}\n/Blocker: {}").Find("Blocker")->SetActive(true);
    EXPECT_EQ(PageAfterDrag({-200, 0}), 0);
}

TEST_F(Pager, ASnapIsClampedAndHeardTwice) {
    pager->SnapToPage(10);
    Step();
    // Page 10 is brought down to 3, the last of the four. The change is announced twice with the
    // same pair, so listeners must cope with a repeat.
    EXPECT_THAT(changes, ElementsAre(Pair(0, 3), Pair(0, 3)));
    EXPECT_EQ(RectTransform::Of(*pager->GetPage(3)->m_Content).ScreenRect(), (Rect{0, 0, 540, 960}));
}

using Carousels = UITest;

TEST_F(Carousels, ARingIsRebuiltInOneFrameAndWrapsAround) {
    Show(R"(
/Ring:
  RectTransform: {size: [300, 200]}
  Carousel: {scrollRoot: ., minScale: 0.5, maxScale: 1, snapTime: 0.25, swipeThreshold: 0.1})");
    Carousel& carousel = At<Carousel>("Ring");
    // Clearing and filling happen in the same frame, so children on their way out must not be
    // counted among the new ones.
    const auto fill = [&](int count) {
        carousel.Clear();
        std::vector<GameObject*> items(count);
        for (GameObject*& item : items)
            item = &Spawn("RectTransform: {size: 100}", &carousel.Owner());
        carousel.Init(items);
        carousel.SetSelectedItem(0);
        Step();
    };
    const auto swipe = [&](float distance) {
        Press(CentreOf("Ring"));
        MoveBy({distance, 0});
        Release();
        Advance(0.3f);
    };

    fill(0);
    // A swipe on an empty ring must do no harm.
    swipe(100);
    fill(10);
    EXPECT_EQ(carousel.Owner().ChildCount(), 10);
    fill(3);
    std::vector<float> places;
    for (const auto& item : carousel.Owner().Children())
        places.push_back(item->LocalPosition().x);
    // Three items are repeated to fill nine places, 50 apart, making a ring 450 long. From the
    // fifth on, places wrap to the left: 4 × 50 - 450 = -250.
    EXPECT_THAT(places, ElementsAre(0, 50, 100, 150, -250, -200, -150, -100, -50));

    swipe(40);
    EXPECT_EQ(carousel.SelectedIndex(), 0);
    swipe(100);
    // One step back from place 0 wraps round to 8. That place holds item 8 % 3 = 2, now centred
    // and at full scale.
    EXPECT_EQ(carousel.SelectedIndex(), 8);
    EXPECT_EQ(carousel.SelectedItem(), 2);
    EXPECT_NEAR(carousel.Owner().Child(8).LocalPosition().x, 0, 0.001f);
    EXPECT_NEAR(carousel.Owner().Child(8).LocalScale().x, 1, 0.001f);
    EXPECT_NEAR(carousel.Owner().Child(0).LocalScale().x, 0.5f, 0.001f);
}

TEST_F(Carousels, AStripCentresFewChildrenAndFlingsManyRoundAndRound) {
    Show("/Strip: {RectTransform: {anchor: left, size: [300, 100]}, CarouselLayout: {}, /A: {RectTransform: {size: "
         "100}}}");
    const auto place = [&] { return At("Strip/A").Owner().LocalPosition().x; };
    EXPECT_EQ(place(), 150);
    for (int i = 0; i < 4; ++i)
        Spawn("RectTransform: {size: 100}", &At("Strip").Owner());
    Step();
    // One child sits in the middle of the strip, at 150. Five need 500, more than the 300 there
    // is, so they start at the left edge and the first has its centre at 50.
    EXPECT_EQ(place(), 50);

    Press(CentreOf("Strip"));
    for (const float delta : {20.0f, -3.0f, -5.0f, -7.0f})
        MoveBy({delta, 0});
    const float released = place();
    Release();
    // The fling takes its speed from the last three moves, (-3 - 5 - 7) / 3 = -5 a frame. The
    // earlier move of 20 the other way no longer counts.
    EXPECT_NEAR(place() - released, -5, 0.02f);
    Step(30);
    EXPECT_GT(place(), 300) << "it came back in on the right";
}

} // namespace
} // namespace Stonefray
