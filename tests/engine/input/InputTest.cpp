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

    Input::Feed::Release({12, 12});
    Step();
    EXPECT_TRUE(Input::Touches().empty());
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
        seen += Input::KeyPressed(Key::Backspace) ? "<" : Input::TypedText();
    }
    EXPECT_EQ(seen, "ab<<c");
}

} // namespace
} // namespace Stonefray
