#include "engine/render/PauseHold.h"

#include <gtest/gtest.h>

namespace Stonefray {
namespace {

TEST(PauseHoldTest, AMatchMinimisedComesBackPausedUntilAPressGoesOn) {
    PauseHold pause;
    pause.Minimise();
    EXPECT_TRUE(pause.WantsPause());
    // A press on a minimised window cannot be the player answering the notice.
    EXPECT_FALSE(pause.Press(true));

    pause.Restore(true);
    EXPECT_FALSE(pause.IsMinimised());
    EXPECT_TRUE(pause.WantsPause());
    EXPECT_TRUE(pause.Press(true));
    EXPECT_FALSE(pause.WantsPause());
    EXPECT_FALSE(pause.Press(true));
}

TEST(PauseHoldTest, WithoutANoticeToAnswerTheGameGoesOnAsTheWindowComesBack) {
    PauseHold pause;
    pause.Minimise();
    pause.Restore(false);
    EXPECT_FALSE(pause.WantsPause());

    // A window shown again without having been minimised holds nothing.
    pause.Restore(true);
    EXPECT_FALSE(pause.WantsPause());
}

TEST(PauseHoldTest, ThePauseKeyHoldsUntilPressedAgainOrUntilThePlayerTapsTheNotice) {
    PauseHold pause;
    pause.TogglePauseKey();
    EXPECT_TRUE(pause.WantsPause());
    EXPECT_FALSE(pause.Press(false));
    EXPECT_TRUE(pause.WantsPause());
    pause.TogglePauseKey();
    EXPECT_FALSE(pause.WantsPause());

    pause.TogglePauseKey();
    pause.Minimise();
    pause.Restore(true);
    EXPECT_TRUE(pause.Press(true));
    EXPECT_FALSE(pause.WantsPause());
}

} // namespace
} // namespace Stonefray
