/*
 * Feeds made-up fingers and keys into the input queue and checks, one Step at a time, what a frame
 * sees of them. Feed calls pile up until Step takes the next part of the queue, so the order of
 * the feeds and the number of Steps are both part of what a test states.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace Stonefray {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ADragFedAllAtOnceBeginsMovesAndEndsInFramesOfItsOwn) {
    Input::Feed::Press({10, 10});
    Input::Feed::Move({20, 10});
    Input::Feed::Release({30, 15});
    Input::Feed::Press({99, 99});

    // The release lies away from the last move, so its place is folded into that move: the finger
    // goes from 10,10 to 30,15 in one frame, a delta of 20,5, and 20,10 is not seen on its own.
    // The end and the next press then get separate frames.
    const std::vector<Touch> expected = {{0, TouchPhase::Began, {10, 10}},
                                         {0, TouchPhase::Moved, {30, 15}, {20, 5}},
                                         {0, TouchPhase::Ended, {30, 15}},
                                         {0, TouchPhase::Began, {99, 99}},
                                         {0, TouchPhase::Stationary, {99, 99}}};
    for (const Touch& touch : expected) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, touch.phase);
        EXPECT_EQ(Input::Touches()[0].position, touch.position);
        EXPECT_EQ(Input::Touches()[0].delta, touch.delta);
    }
    EXPECT_FALSE(Input::Feed::IsPending());
}

TEST_F(InputTest, ThePointerFollowsTheOldestFingerAndCancellingIsNoRelease) {
    Input::Feed::Press({10, 10});
    Input::Feed::Press({50, 50}, 1);
    Input::Feed::Cancel();
    Step();
    EXPECT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));
    Step();
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerReleased());

    // Both fingers are gone by now, so a release without a press must not bring a touch into
    // being.
    Input::Feed::Release({12, 12});
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
    Input::Feed::Press({10, 10});
    Input::Feed::Press({50, 50}, 1);
    Step();
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);

    // Turning it off lifts the second finger without a tap, and the first goes on as it was.
    Input::SetMultiTouchEnabled(false);
    // No Step comes between, so switching multi-touch off has to change the touches of the current
    // frame at once.
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Cancelled);
    EXPECT_TRUE(Input::PointerHeld());
    Step();
    EXPECT_EQ(Input::Touches().size(), 1u);

    // The one that moves, lifts and comes down again while the first is held is not seen at all.
    Input::Feed::Move({60, 60}, 1);
    Input::Feed::Release({60, 60}, 1);
    Input::Feed::Press({70, 70}, 1);
    Input::Feed::Move({80, 80}, 1);
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].finger, 0);
    }
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));

    // Once the first has lifted, another finger is the one that counts.
    Input::Feed::Release({10, 10});
    Input::Feed::Press({90, 90}, 1);
    Step();
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].finger, 1);
    EXPECT_TRUE(Input::PointerHeld());

    Input::SetMultiTouchEnabled(true);
    Input::Feed::Press({20, 20}, 2);
    Step();
    EXPECT_EQ(Input::Touches().size(), 2u);
}

TEST_F(InputTest, TextAndEditingKeysKeepTheirOrder) {
    Input::Feed::Type("ab");
    for (int i = 0; i < 2; ++i) {
        Input::Feed::KeyDown(Input::KeyNamed("BackSpace").value());
        Input::Feed::KeyUp(Key::Backspace);
    }
    Input::Feed::Type("c");

    std::string seen;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        // A frame with a backspace adds only its mark, so text arriving in that same frame would
        // go missing from the result and fail the test.
        seen += Input::KeyPressed(Key::Backspace) ? "<" : Input::TypedText();
    }
    EXPECT_EQ(seen, "ab<<c");
}

} // namespace
} // namespace Stonefray
